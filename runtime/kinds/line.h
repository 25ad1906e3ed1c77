#pragma once
#include "runtime/kinds/line_view.h"
#include "runtime/kinds/lightweight.h"

namespace rt {

// A one-pixel line between its two ends.
class Line : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    ControlView& view() const override { return view_; }

private:
    mutable LineView view_{*this};
};

} // namespace rt
