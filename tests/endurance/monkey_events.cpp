// The random user's events: mouse, keys, typed text, timer ticks, time
// passing, windows brought forward or closed by the desktop.
#include "tests/endurance/monkey.h"

#include "runtime/controls.h"
#include "runtime/program.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace endurance {
namespace {

// Texts a user might type into a box: numbers in both notations, numbers the
// readers disagree on, limits of the windows' checks, letters and accents.
const char* const kTexts[] = {
    "300000", "299792,458", "299792.458", "12,5", "12.5", "0,5", ",5", ".5", "0", "-3", "-300000",
    "-300001", "300001", "1E+300", "1e308", "9.99e307", "12abc", "abc", "  7 ", "1,2,3", "1..2",
    "99999999999999999999999", "0,0000001", "4,5E-05", "é", "€", "Å", "ÿ", "-", "+", "e", ",", ".",
    "45296,78", "1999", "12:30", "\xc2\xa0" "5",
};

// Qt::Key_A to Qt::Key_Z are consecutive, and case does not matter: 'E' and 'e' both give Key_A +
// 4, which is Key_E.
Qt::Key letterKey(QChar letter) { return Qt::Key(Qt::Key_A + (letter.toLower().unicode() - 'a')); }

// A key with its modifiers, pressed and released one by one as a keyboard
// sends them. Any of them may close the window (a menu goes away with Alt):
// what is left of the chord is then lost, as it would be on screen.
void chord(QWindow* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods)
{
    // Becomes null if an earlier key event of the chord destroys the window, so every send checks
    // it first.
    QPointer<QWindow> window = target;
    const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers down;
    // Modifiers go down in Shift, Ctrl, Alt order, each press carrying the ones already held: for
    // Ctrl+Alt, Ctrl is pressed with no modifiers, then Alt with Ctrl.
    for (const auto& [flag, modKey] : modifierKeys) {
        if (!(mods & flag) || !window)
            continue;
        // The last false marks the event as not an autorepeat.
        QTest::simulateEvent(window, true, modKey, down, QString(), false);
        down |= flag;
    }
    if (window)
        QTest::simulateEvent(window, true, key, mods, text, false);
    if (window)
        QTest::simulateEvent(window, false, key, mods, text, false);
    // Released in reverse order; each release still carries its own flag, which is cleared after
    // it.
    for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it) {
        if (!(mods & it->first) || !window)
            continue;
        QTest::simulateEvent(window, false, it->second, down, QString(), false);
        down &= ~it->first;
    }
}

} // namespace

void Monkey::mouseEvent()
{
    QWidget* top = pickWindow();
    if (!top) {
        note(QStringLiteral("no window to click"));
        return;
    }
    // With leaveBoxes set, a message box gets closed instead of clicked.
    if (dismissIfBox(top))
        return;
    const QPoint at = pickPoint(top);
    QPointer<QWindow> window = top->windowHandle();
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // 6% of clicks carry a modifier, Shift or Ctrl half each. The button is left 85%, right 70% of
    // the rest (10.5%), middle the other 4.5%.
    if (chance(6))
        mods = chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
    const Qt::MouseButton button = chance(85) ? Qt::LeftButton : chance(70) ? Qt::RightButton : Qt::MiddleButton;
    // The buttons QTest records as pressed and not yet released, possibly from an earlier event.
    const Qt::MouseButtons held = QTestPrivate::qtestMouseButtons;
    const QString where = describe(top, at);
    const QString which = button == Qt::LeftButton ? QString() : button == Qt::RightButton
        ? QStringLiteral(" right") : QStringLiteral(" middle");

    // A click gives the window the focus first, as the desktop does, unless a
    // message box or an open menu holds the input.
    const int kind = roll(100);
    // kind picks the gesture: 0–49 click, 50–59 double click, 60–71 drag, 72–85 move, 86–92 press
    // alone, 93–99 release if a button is held, else a move. The first three focus the window
    // first.
    if (kind < 72 && !blockedByBox(top) && !QApplication::activePopupWidget() &&
        QApplication::activeWindow() != top) {
        top->activateWindow();
        // Lets the activation be delivered; the program may close the window in answer.
        QCoreApplication::processEvents();
        if (!window)
            return;
    }
    // A button still held from an earlier press comes up before it goes down again.
    const bool presses = kind < 72 || (kind >= 86 && kind < 93);
    if (presses && (held & button)) {
        note(QStringLiteral("release%1 first").arg(which));
        QTest::mouseRelease(window, button, mods, at);
        if (!window)
            return;
    }
    // The press may close the window; then nothing comes up on it.
    const auto click = [&] {
        QTest::mousePress(window, button, mods, at);
        if (window)
            QTest::mouseRelease(window, button, mods, at);
    };
    if (kind < 50) {
        note(QStringLiteral("click%1 %2").arg(which, where));
        click();
    } else if (kind < 60) {
        note(QStringLiteral("double click%1 %2").arg(which, where));
        click();
        // The second press follows at once: the windowing layer makes it a double click.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        if (window)
            click();
    } else if (kind < 72) {
        note(QStringLiteral("drag%1 from %2").arg(which, where));
        QTest::mousePress(window, button, mods, at);
        QPoint last = at;
        // roll(4) gives 0 to 3, so the drag makes 1 to 4 moves before the drop.
        for (int i = roll(4); i >= 0 && window; --i) {
            last = pickPoint(top);
            QTest::mouseMove(window, last);
        }
        if (window) {
            note(QStringLiteral("  drop on %1").arg(describe(top, last)));
            QTest::mouseRelease(window, button, mods, last);
        }
    } else if (kind < 86 || (kind >= 93 && held == Qt::NoButton)) {
        note(QStringLiteral("move over %1").arg(where));
        QTest::mouseMove(window, at);
    } else if (kind < 93) {
        note(QStringLiteral("press%1 %2").arg(which, where));
        QTest::mousePress(window, button, mods, at);
    } else {
        // Only a held button can come up.
        const Qt::MouseButton up = (held & Qt::LeftButton) ? Qt::LeftButton
                                 : (held & Qt::RightButton) ? Qt::RightButton : Qt::MiddleButton;
        note(QStringLiteral("release %1 %2").arg(up == Qt::LeftButton ? "left" : up == Qt::RightButton ? "right" : "middle", where));
        QTest::mouseRelease(window, up, mods, at);
    }
}

void Monkey::keyEvent()
{
    // May activate a window when none has the focus.
    QPointer<QWindow> window = keyWindow();
    if (!window)
        return;
    QWidget* top = widgetOf(window);
    if (dismissIfBox(top))
        return;

    // Half of the letters with Alt or Ctrl are ones the windows on screen answer.
    auto someLetter = [this](bool menus) {
        QString known;
        for (rt::Form* f : rt::Program::instance().forms()) {
            if (!f->visibleNow())
                continue;
            for (rt::Control* c : f->controls()) {
                const QChar access = c->accessKey();
                if (!menus && access.isLetter())
                    known += access;
                if (menus && c->isMenuItem() && c->stored().shortcut)
                    known += QChar(QLatin1Char(c->stored().shortcut)).toLower();
            }
        }
        if (!known.isEmpty() && chance(50))
            return known[roll(int(known.size()))];
        return QChar(char16_t('a' + roll(26)));
    };

    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString text;
    QString name;
    // Out of 100: Tab 9, Shift+Tab 4, Enter 8, Esc 7, Space 6, arrows 12, Backspace 4, letter 11,
    // digit 10, comma 4, period 4, minus 1, Alt+letter 9, Ctrl+letter 8, F1 3.
    const int r = roll(100);
    if (r < 9) {
        key = Qt::Key_Tab, text = QStringLiteral("\t"), name = QStringLiteral("Tab");
    } else if (r < 13) {
        key = Qt::Key_Backtab, mods = Qt::ShiftModifier, text = QStringLiteral("\t"), name = QStringLiteral("Shift+Tab");
    } else if (r < 21) {
        key = Qt::Key_Return, text = QStringLiteral("\r"), name = QStringLiteral("Enter");
    } else if (r < 28) {
        key = Qt::Key_Escape, text = QStringLiteral("\x1b"), name = QStringLiteral("Esc");
    } else if (r < 34) {
        key = Qt::Key_Space, text = QStringLiteral(" "), name = QStringLiteral("Space");
    } else if (r < 46) {
        // Arrows and F1 carry no text.
        const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const char* names[] = {"Left", "Right", "Up", "Down"};
        const int i = roll(4);
        key = arrows[i], name = QLatin1String(names[i]);
    } else if (r < 50) {
        key = Qt::Key_Backspace, text = QStringLiteral("\b"), name = QStringLiteral("Backspace");
    } else if (r < 61) {
        const QChar l = QChar(char16_t('a' + roll(26)));
        // An uppercase letter (20%) goes as Shift with the same key code and the capital as text.
        const bool upper = chance(20);
        key = letterKey(l), mods = upper ? Qt::ShiftModifier : Qt::NoModifier;
        text = upper ? l.toUpper() : l, name = text;
    } else if (r < 71) {
        const int d = roll(10);
        key = Qt::Key(Qt::Key_0 + d), text = QString::number(d), name = text;
    } else if (r < 75) {
        key = Qt::Key_Comma, text = QStringLiteral(","), name = text;
    } else if (r < 79) {
        key = Qt::Key_Period, text = QStringLiteral("."), name = text;
    } else if (r < 80) {
        key = Qt::Key_Minus, text = QStringLiteral("-"), name = text;
    } else if (r < 89) {
        const QChar l = someLetter(false);
        // The text stays lowercase; only the logged name shows the capital.
        key = letterKey(l), mods = Qt::AltModifier, text = l, name = QStringLiteral("Alt+") + l.toUpper();
    } else if (r < 97) {
        const QChar l = someLetter(true);
        key = letterKey(l), mods = Qt::ControlModifier, text = l, name = QStringLiteral("Ctrl+") + l.toUpper();
    } else {
        key = Qt::Key_F1, name = QStringLiteral("F1");
    }
    note(QStringLiteral("key %1 to %2").arg(name, nameOf(top)));
    chord(window, key, text, mods);
}

void Monkey::typeText()
{
    // Each character goes as a text-only key event with Key_unknown, without modifiers.
    const QString text = QString::fromUtf8(kTexts[roll(int(std::size(kTexts)))]);
    QWindow* first = keyWindow();
    if (!first)
        return;
    note(QStringLiteral("type \"%1\" to %2").arg(text, nameOf(widgetOf(first))));
    for (QChar ch : text) {
        // Each character goes where the focus is now: a box may have come up.
        QWindow* window = keyWindow();
        if (!window)
            return;
        // Typing stops when a box is closed instead, leaving the rest of the text untyped.
        if (dismissIfBox(widgetOf(window)))
            return;
        chord(window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void Monkey::tickTimer()
{
    // Only timers on loaded forms that are running can tick.
    std::vector<rt::Timer*> running;
    for (rt::Form* f : rt::Program::instance().forms())
        if (f->isLoaded())
            for (rt::Control* c : f->controls())
                if (auto* t = dynamic_cast<rt::Timer*>(c); t && t->running())
                    running.push_back(t);
    // With no timer running, the event passes time instead.
    if (running.empty()) {
        passTime();
        return;
    }
    rt::Timer* t = running[size_t(roll(int(running.size())))];
    // 80% of the time 1 to 3 ticks, otherwise 1 to 25.
    const int ticks = 1 + roll(chance(20) ? 25 : 3);
    note(QStringLiteral("%1 tick(s) of %2.%3").arg(ticks).arg(t->form().name(), t->name()));
    // Before each tick the clock moves on by the timer's interval; the loop stops early once a
    // tick turns the timer off.
    for (int i = 0; i < ticks && t->running(); ++i) {
        ground_.clock().time = ground_.clock().time.addMSecs(t->state().interval);
        t->tick();
        QCoreApplication::processEvents();
    }
}

void Monkey::passTime()
{
    const int r = roll(100);
    // 70%: 1–2000 ms; 25%: 1–120 whole seconds; 5%: 1 to 2880 minutes, that is up to 48 hours.
    const qint64 ms = r < 70 ? 1 + roll(2000) : r < 95 ? 1000 * (1 + roll(120)) : 60000LL * (1 + roll(48 * 60));
    note(QStringLiteral("%1 ms pass").arg(ms));
    // Only the playground's clock moves; nothing runs here.
    ground_.clock().time = ground_.clock().time.addMSecs(ms);
}

void Monkey::activateSomeWindow()
{
    QWidget* top = pickWindow();
    // A click would not bring a window forward past a box or an open menu either.
    if (!top || blockedByBox(top) || QApplication::activePopupWidget()) {
        note(QStringLiteral("no window to bring forward"));
        return;
    }
    note(QStringLiteral("bring %1 forward").arg(nameOf(top)));
    top->activateWindow();
    QCoreApplication::processEvents();
}

void Monkey::closeByDesktop()
{
    QWidget* top = pickWindow();
    // Compared whole because Qt::Popup includes the Qt::Window bit, so a plain & would match every
    // ordinary window.
    if (!top || (top->windowFlags() & Qt::Popup) == Qt::Popup) {
        note(QStringLiteral("no window for the desktop to close"));
        return;
    }
    // The desktop's close request reaches no window that a box blocks.
    if (blockedByBox(top)) {
        note(QStringLiteral("desktop close of %1: blocked by the message box").arg(nameOf(top)));
        return;
    }
    note(QStringLiteral("desktop closes %1").arg(nameOf(top)));
    // close sends a close event, which the program may refuse.
    top->close();
    QCoreApplication::processEvents();
}

} // namespace endurance
