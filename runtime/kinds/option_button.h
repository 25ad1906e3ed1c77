#pragma once
#include "runtime/kinds/option_button_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

// One option of a container at a time.
class OptionButton : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    bool value();
    void setValue(bool v);

    // Its access key chooses it.
    bool pressAccessKey() override;
    ControlView& view() const override { return view_; }

private:
    mutable OptionButtonView view_{*this};
};

} // namespace rt
