/*
 * Builds a menu item into the window: an item that holds others becomes a submenu, a separator
 * becomes a menu separator, and any other item an action that runs Click. The parent's submenu is
 * found through the parent's view, so parents must be built first. sync then copies caption,
 * shortcut, visibility, enabled and checked state onto the action.
 */
#include "runtime/kinds/menu_view.h"

#include "runtime/caption.h"
#include "runtime/kinds/menu.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rt {

MenuView::MenuView(Menu& item) : ControlView(item), item_(item) {}

void MenuView::build(FormWindow& window)
{
    submenu_ = nullptr;
    action_ = nullptr;
    // Only a menu item holds menu items; one that comes later in the table
    // has not been built into this window yet, and its item goes on the bar.
    const auto* parentItem = dynamic_cast<const Menu*>(item_.container());
    QMenu* parentMenu = parentItem ? static_cast<const MenuView&>(parentItem->view()).submenu_.data() : nullptr;
    // A submenu that belongs to another window is not used.
    if (parentMenu && parentMenu->parent() != &window)
        parentMenu = nullptr;
    bool hasItems = false;
    // An item holds items when any control of the form names it as its container.
    for (const Control* k : item_.form().controls())
        if (k->container() == &item_)
            hasItems = true;
    if (hasItems) {
        const QString& caption = item_.state().caption;
        submenu_ = new QMenu(plainCaption(caption).isEmpty() ? QString() : caption, &window);
        action_ = parentMenu ? parentMenu->addMenu(submenu_) : window.menuBar()->addMenu(submenu_);
    } else if (item_.isSeparator()) {
        // A separator with no parent menu gets no action, so sync leaves it alone.
        if (parentMenu)
            action_ = parentMenu->addSeparator();
    } else {
        action_ = new QAction(&window);
        if (parentMenu)
            parentMenu->addAction(action_);
        else
            window.menuBar()->addAction(action_);
        QObject::connect(action_, &QAction::triggered, &window, [&window, this] {
            // Click runs only while the window has its form, that form is enabled now, and the
            // item is enabled.
            if (window.form() && window.form()->enabledNow() && item_.state().enabled)
                Program::instance().dispatch(item_.Click);
        });
    }
}

void MenuView::sync(FormWindow&)
{
    if (!action_)
        return;
    const ControlState& s = item_.state();
    if (!item_.isSeparator()) {
        QString text = s.caption;
        if (const char key = item_.stored().shortcut)
            text += QStringLiteral("\tCtrl+") + QChar(QLatin1Char(key)).toUpper();
        action_->setText(text);
    }
    action_->setVisible(s.visible);
    action_->setEnabled(s.enabled);
    action_->setCheckable(s.checked);
    action_->setChecked(s.checked);
}

} // namespace rt
