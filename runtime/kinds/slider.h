#pragma once
#include "runtime/kinds/slider_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

// A vertical slider, its minimum at the top.
class Slider : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    int value();
    void setValue(int v);
    Proc Scroll;
    ControlView& view() const override { return view_; }

private:
    mutable SliderView view_{*this};
};

} // namespace rt
