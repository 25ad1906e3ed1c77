#pragma once
#include "runtime/kinds/check_box_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

class CheckBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString caption();
    int value();
    // A change runs Click, as the user's own change does.
    void setValue(int v);

    // Its access key turns it over.
    bool pressAccessKey() override;
    ControlView& view() const override { return view_; }

private:
    mutable CheckBoxView view_{*this};
};

} // namespace rt
