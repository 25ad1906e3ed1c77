// Where a random user's events go: the windows on screen, a spot on one of
// them, the window that has the keyboard, and names for the log.
#include "tests/endurance/monkey.h"

#include "runtime/program.h"
#include "runtime/view.h"
#include "tests/endurance/event_log.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <tuple>

namespace endurance {

// A linear search of the top-level widgets; a null window gives nullptr.
QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (window && w->windowHandle() == window)
            return w;
    return nullptr;
}

std::vector<QWidget*> Monkey::windowsOnScreen() const
{
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Tooltips come and go with the real time: no user clicks them.
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop ||
            !w->windowHandle() || w->width() <= 0 || w->height() <= 0)
            continue;
        out.push_back(w);
    }
    // The list comes from a hash: put it in an order that does not depend on addresses.
    auto key = [](QWidget* w) {
        const QRect g = w->geometry();
        // Sorted by class name, object name, title, then geometry; windows that tie on all of
        // these keep the list's order.
        return std::make_tuple(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle(),
                               g.x(), g.y(), g.width(), g.height());
    };
    std::stable_sort(out.begin(), out.end(), [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
    return out;
}

QWidget* Monkey::pickWindow()
{
    const std::vector<QWidget*> all = windowsOnScreen();
    if (all.empty())
        return nullptr;
    // A user mostly answers what just came up.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(70))
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && chance(60))
        return modal;
    return all[size_t(roll(int(all.size())))];
}

bool Monkey::blockedByBox(QWidget* top) const
{
    QWidget* modal = QApplication::activeModalWidget();
    // Blocked when a modal is active and top is neither it nor inside it.
    return modal && modal != top && !modal->isAncestorOf(top);
}

QPoint Monkey::pickPoint(QWidget* top)
{
    // Spots are the whole window, each visible child, each lightweight control that takes the
    // mouse, and each visible action of a menu or menu bar. A spot is chosen first, then a point
    // in it, so small targets get far more hits than their area.
    std::vector<QRect> spots{top->rect()};
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible())
            spots.emplace_back(w->mapTo(top, QPoint(0, 0)), w->size());
    if (auto* fw = qobject_cast<rt::FormWindow*>(top); fw && fw->form()) {
        for (rt::Control* c : fw->form()->controls()) {
            if (!c->isLightweight() || !c->takesMouse() || !c->shownOnScreen())
                continue;
            // pixelRect is relative to its container, so it is moved by the container's offset in
            // the window.
            if (QWidget* box = fw->containerWidgetFor(c->container()))
                spots.push_back(c->pixelRect().translated(box->mapTo(top, QPoint(0, 0))));
        }
    }
    auto actionsOf = [&](QWidget* w, const QList<QAction*>& actions, auto geometry) {
        for (QAction* a : actions)
            if (a->isVisible() && !a->isSeparator())
                spots.push_back(geometry(a).translated(w->mapTo(top, QPoint(0, 0))));
    };
    if (auto* menu = qobject_cast<QMenu*>(top))
        actionsOf(menu, menu->actions(), [menu](QAction* a) { return menu->actionGeometry(a); });
    for (QMenuBar* bar : top->findChildren<QMenuBar*>())
        actionsOf(bar, bar->actions(), [bar](QAction* a) { return bar->actionGeometry(a); });

    // Clipped to the window; an empty result falls back to the whole window.
    QRect r = spots[size_t(roll(int(spots.size())))].intersected(top->rect());
    if (r.isEmpty())
        r = top->rect();
    // roll(width) gives 0 to width-1, so the point stays inside r.
    return {r.left() + roll(r.width()), r.top() + roll(r.height())};
}

QWindow* Monkey::keyWindow()
{
    // A popup takes the keys first, then the focused visible window; otherwise a window is picked
    // and activated, the modal one when a box blocks the pick.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWindow* w = QGuiApplication::focusWindow(); w && w->isVisible())
        return w;
    // Nothing has the focus (a window went away): the user clicks one first.
    QWidget* top = pickWindow();
    if (!top)
        return nullptr;
    if (blockedByBox(top))
        top = QApplication::activeModalWidget();
    note(QStringLiteral("focus %1 to type").arg(nameOf(top)));
    top->activateWindow();
    QCoreApplication::processEvents();
    return top->windowHandle();
}

bool Monkey::dismissIfBox(QWidget* top)
{
    auto* box = qobject_cast<QMessageBox*>(top);
    if (!opt_.leaveBoxes || !box)
        return false;
    note(QStringLiteral("%1: closed without input").arg(nameOf(top)));
    // done ends the box's exec with Ok as its result.
    box->done(QMessageBox::Ok);
    return true;
}

QString Monkey::nameOf(QWidget* top) const
{
    // Message boxes by title, menus by title, then object name, then class name.
    if (!top)
        return QStringLiteral("(nothing)");
    if (qobject_cast<QMessageBox*>(top))
        return QStringLiteral("message box \"%1\"").arg(top->windowTitle());
    if (auto* m = qobject_cast<QMenu*>(top))
        return QStringLiteral("menu \"%1\"").arg(m->title());
    if (!top->objectName().isEmpty())
        return top->objectName();
    return QString::fromLatin1(top->metaObject()->className());
}

QString Monkey::describe(QWidget* top, QPoint at) const
{
    QString what = QStringLiteral("%1 (%2,%3)").arg(nameOf(top)).arg(at.x()).arg(at.y());
    // The control name comes from a container's hit test for lightweight controls, then from the
    // child widget's control, then a menu action's text, then the child's class name.
    QWidget* child = top->childAt(at);
    if (auto* cw = qobject_cast<rt::ContainerWidget*>(child)) {
        if (rt::Control* c = cw->hitTest(cw->mapFrom(top, at)))
            return what + QLatin1Char(' ') + c->name();
    }
    if (rt::Control* c = rt::FormWindow::controlOf(child))
        return what + QLatin1Char(' ') + c->name();
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->actionAt(at))
        return what + QStringLiteral(" \"%1\"").arg(menu->actionAt(at)->text());
    if (child)
        return what + QLatin1Char(' ') + QString::fromLatin1(child->metaObject()->className());
    return what;
}

// Every note made during one step carries the same number, done_; notes before the first step
// carry 0.
void Monkey::note(const QString& what) { log().add(done_, what); }

} // namespace endurance
