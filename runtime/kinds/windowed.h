#pragma once
// The kinds a widget of their own stands for: buttons, boxes, lists, frames,
// picture boxes, tab strips, sliders (their views: windowed_view.h).
#include "runtime/control.h"

namespace rt {

class WindowedControl : public Control {
public:
    using Control::Control;
    bool focusable() const override { return true; }
};

} // namespace rt
