#pragma once
#include "runtime/kinds/lightweight_view.h"

namespace rt {

// A line drawn on its container's surface.
class LineView : public LightweightView {
public:
    using LightweightView::LightweightView;
    void paint(QPainter& p) const override;
};

} // namespace rt
