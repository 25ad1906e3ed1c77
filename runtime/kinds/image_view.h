#pragma once
#include "runtime/kinds/lightweight_view.h"

namespace rt {

// An image's picture on its container's surface, in a sunken edge when bordered.
class ImageView : public LightweightView {
public:
    using LightweightView::LightweightView;
    void paint(QPainter& p) const override;
};

} // namespace rt
