/*
 * Turns test actions into Qt mouse, wheel and key events aimed at points of a form's real window.
 * Each helper resolves the window through windowOf, converts twip positions to pixels with
 * rt::toPx and maps them into the top window's coordinates. Mouse events go to the top window
 * through QTest, so Qt routes them to the child under the point. Keys go to the window's focus
 * widget.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/support/driver.h"

#include "runtime/view.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace drive {

void run(const std::function<void()>& code) { rt::Program::instance().dispatch(code); }

static QWidget* windowOf(rt::Form& f)
{
    // Let the desktop catch up first (a window shown just before is activated late).
    QCoreApplication::processEvents();
    // Loads the form if needed, so a window that was never shown still has widgets to aim at.
    f.ensureLoaded();
    return f.window();
}

QPoint pointOf(rt::Control& c, float x, float y)
{
    rt::Form& f = c.form();
    QWidget* top = windowOf(f);
    // A lightweight control has no widget of its own, so its point is taken in its container's
    // widget, shifted by the control's pixel rectangle. Other controls map from their own widget.
    QWidget* base = c.isLightweight() ? f.window()->containerWidgetFor(c.container()) : c.widget();
    QPoint local(rt::toPx(x), rt::toPx(y));
    if (c.isLightweight())
        local += c.pixelRect().topLeft();
    return base->mapTo(top, local);
}

// The centre is computed in twips, half the width and half the height, and pointOf then converts
// it.
QPoint pointOf(rt::Control& c) { return pointOf(c, c.width() / 2, c.height() / 2); }

void press(rt::Control& c, Qt::MouseButton b) { QTest::mousePress(windowOf(c.form()), b, {}, pointOf(c)); }
void release(rt::Control& c, Qt::MouseButton b) { QTest::mouseRelease(windowOf(c.form()), b, {}, pointOf(c)); }

void click(rt::Control& c, Qt::MouseButton b)
{
    press(c, b);
    release(c, b);
}

void moveOver(rt::Control& c) { QTest::mouseMove(windowOf(c.form()), pointOf(c)); }

void wheel(rt::Control& c, int notches)
{
    // To the widget under the point, then on to its parents while they
    // ignore it, as the desktop's wheel travels.
    QWidget* top = windowOf(c.form());
    const QPoint at = pointOf(c);
    QWidget* w = top->childAt(at);
    QPoint local = w ? w->mapFrom(top, at) : at;
    // Starts at the child under the point, or at the top window when there is none. It climbs
    // through parents while the event stays ignored, carrying the local point up with mapToParent,
    // and stops at the window whether or not the event was accepted.
    for (w = w ? w : top; w; w = w->parentWidget()) {
        // A fresh event is built for each widget so its accepted flag starts unset. One notch is
        // 120 units of vertical angle delta, so -2 notches sends -240.
        QWheelEvent e(QPointF(local), QPointF(top->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        if (e.isAccepted() || w->isWindow())
            return;
        local = w->mapToParent(local);
    }
}

static QPoint clientPoint(rt::Form& f, float x, float y)
{
    QWidget* top = windowOf(f);
    // Points are relative to the form's client widget rather than the window frame, so 0,0 twips
    // is the client area's corner.
    return f.window()->client()->mapTo(top, QPoint(rt::toPx(x), rt::toPx(y)));
}

void pressAt(rt::Form& f, float x, float y, Qt::MouseButton b) { QTest::mousePress(windowOf(f), b, {}, clientPoint(f, x, y)); }
void releaseAt(rt::Form& f, float x, float y, Qt::MouseButton b) { QTest::mouseRelease(windowOf(f), b, {}, clientPoint(f, x, y)); }
void moveAt(rt::Form& f, float x, float y) { QTest::mouseMove(windowOf(f), clientPoint(f, x, y)); }

static QWidget* keyTarget(rt::Form& f)
{
    QWidget* top = windowOf(f);
    QWidget* w = top->focusWidget();
    // Falls back to the top window when no widget holds the focus.
    return w ? w : top;
}

void key(rt::Form& f, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(keyTarget(f), k, m); }

void type(rt::Form& f, const QString& text)
{
    for (QChar ch : text) {
        // keyClicks cannot take accented letters: send each character as it is.
        QTest::sendKeyEvent(QTest::Press, keyTarget(f), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        // The release asks keyTarget again, so if the press moved the focus, the release lands on
        // the new focus widget.
        QTest::sendKeyEvent(QTest::Release, keyTarget(f), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void typeInto(rt::Control& c, const QString& text)
{
    // Focus comes first because type sends to whatever keyTarget finds focused.
    c.setFocus();
    type(c.form(), text);
}

rt::Control* focused(rt::Form& f)
{
    QWidget* top = windowOf(f);
    QWidget* w = top->focusWidget();
    // Gives nullptr when the window has no focus widget; otherwise whatever controlOf returns for
    // that widget.
    return w ? rt::FormWindow::controlOf(w) : nullptr;
}

void activate(rt::Form& f)
{
    if (QWidget* w = windowOf(f)) {
        w->activateWindow();
        // Besides asking for activation, this sets the application's active window directly.
        QApplication::setActiveWindow(w);
    }
}

} // namespace drive
