#pragma once
#include "runtime/kinds/tab_strip_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

class TabStrip : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    int selectedIndex();             // 1-based
    void setSelectedIndex(int i);    // runs Click when it changes
    ControlView& view() const override { return view_; }

private:
    mutable TabStripView view_{*this};
};

} // namespace rt
