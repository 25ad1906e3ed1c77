#pragma once
// An item of the window's menu bar: a menu of the bar, a submenu, a command
// or a separator ("-"). The items stand in the table in menu order, each
// after the menu it belongs to.
#include "runtime/control.h"
#include "runtime/kinds/menu_view.h"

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
    // Its "&" letter belongs to the menu bar, not to the window's access keys.
    QChar accessKey() const override { return QChar(); }
    bool answersShortcut(QChar letter) const override;
    ControlView& view() const override { return view_; }

private:
    mutable MenuView view_{*this};
};

} // namespace rt
