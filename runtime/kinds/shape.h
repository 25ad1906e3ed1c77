#pragma once
#include "runtime/kinds/shape_view.h"
#include "runtime/kinds/lightweight.h"

namespace rt {

// A rectangle or an oval, outlined, filled when the table says so.
class Shape : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    ControlView& view() const override { return view_; }

private:
    mutable ShapeView view_{*this};
};

} // namespace rt
