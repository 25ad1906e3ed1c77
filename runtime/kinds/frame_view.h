#pragma once
#include "runtime/kinds/container_view.h"

namespace rt {

// A frame's surface: the etched border, its caption cut into the top edge.
class FrameView : public ContainerView {
public:
    using ContainerView::ContainerView;
    void paintSurface(QPainter& p, const QWidget& surface) const override;
};

} // namespace rt
