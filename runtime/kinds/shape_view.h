#pragma once
#include "runtime/kinds/lightweight_view.h"

namespace rt {

// A shape drawn on its container's surface.
class ShapeView : public LightweightView {
public:
    using LightweightView::LightweightView;
    void paint(QPainter& p) const override;
};

} // namespace rt
