#pragma once
#include "runtime/kinds/container_control.h"

namespace rt {

// A picture at its top-left corner under the controls it holds, in a sunken edge.
class PictureBox : public ContainerControl {
public:
    using ContainerControl::ContainerControl;
    Picture picture();
    void setPicture(Picture p);

    void paintSurface(QPainter& p, const QWidget& surface) const override;
};

} // namespace rt
