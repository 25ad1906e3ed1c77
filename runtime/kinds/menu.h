#pragma once
// An item of the window's menu bar: a menu of the bar, a submenu, a command
// or a separator ("-"). The items stand in the table in menu order, each
// after the menu it belongs to.
#include "runtime/control.h"

class QAction;
class QMenu;

namespace rt {

class Menu : public Control {
public:
    using Control::Control;
    QString caption();
    void setCaption(const QString& c);
    bool checked();
    void setChecked(bool c);
    bool isSeparator() const { return stored().caption == QLatin1String("-"); }

    bool isMenuItem() const override { return true; }
    void buildView(FormWindow& window) override;
    void syncView(FormWindow& window) override;
    // Its "&" letter belongs to the menu bar, not to the window's access keys.
    QChar accessKey() const override { return QChar(); }
    bool answersShortcut(QChar letter) const override;

private:
    QPointer<QMenu> submenu_;   // for an item with items of its own
    QPointer<QAction> action_;
};

} // namespace rt
