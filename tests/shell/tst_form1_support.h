#pragma once
// What the main window's tests share: choosing a menu entry the way the user
// does, through the window's own menu bar.
#include "runtime/view.h"
#include "shell/Form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace form1test {

// The menu bar's action for a menu item, found along its path of captions;
// nullptr when the window shows no such entry.
inline QAction* actionOf(rt::Menu& item)
{
    QStringList path;
    for (rt::Control* c = &item; c; c = c->container())
        path.prepend(c->stored().caption);
    item.form().ensureLoaded();
    QMenuBar* bar = item.form().window() ? item.form().window()->menuBar() : nullptr;
    if (!bar)
        return nullptr;
    QList<QAction*> level = bar->actions();
    for (qsizetype i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : level)
            if (a->text().section(QLatin1Char('\t'), 0, 0) == path[i])
                found = a;
        if (!found)
            return nullptr;
        if (i + 1 == path.size())
            return found;
        if (!found->menu())
            return nullptr;
        level = found->menu()->actions();
    }
    return nullptr;
}

// Chooses the entry as a click on it would; a greyed entry does nothing.
inline bool choose(rt::Menu& item)
{
    QAction* a = actionOf(item);
    if (!a)
        return false;
    a->trigger();
    return true;
}

} // namespace form1test
