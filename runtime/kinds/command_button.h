#pragma once
#include "runtime/kinds/command_button_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

class CommandButton : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString caption();
    void setCaption(const QString& c);
    Picture picture();
    void setPicture(Picture p);
    // Value = True: runs Click inside the write, also when hidden.
    void setValue(bool v);

    bool isButton() const override { return true; }
    bool pressAccessKey() override;
    ControlView& view() const override { return view_; }

private:
    mutable CommandButtonView view_{*this};
};

} // namespace rt
