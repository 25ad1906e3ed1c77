#pragma once
#include "runtime/kinds/control_view.h"

#include <QPointer>

class QAction;
class QMenu;

namespace rt {

class Menu;

// A menu item's action in the window's menu bar or in its parent's menu;
// an item with items of its own opens a menu of them. Choosing it runs Click.
class MenuView : public ControlView {
public:
    explicit MenuView(Menu& item);
    void build(FormWindow& window) override;
    void sync(FormWindow& window) override;

private:
    Menu& item_;
    QPointer<QMenu> submenu_;   // for an item with items of its own
    QPointer<QAction> action_;
};

} // namespace rt
