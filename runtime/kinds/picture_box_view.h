#pragma once
#include "runtime/kinds/container_view.h"

namespace rt {

// A picture box's surface: its picture, then the sunken edge.
class PictureBoxView : public ContainerView {
public:
    using ContainerView::ContainerView;
    void paintSurface(QPainter& p, const QWidget& surface) const override;
};

} // namespace rt
