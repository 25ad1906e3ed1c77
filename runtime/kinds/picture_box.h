#pragma once
#include "runtime/kinds/container_control.h"
#include "runtime/kinds/picture_box_view.h"

namespace rt {

// A picture at its top-left corner under the controls it holds, in a sunken edge.
class PictureBox : public ContainerControl {
public:
    using ContainerControl::ContainerControl;
    Picture picture();
    void setPicture(Picture p);
    ControlView& view() const override { return view_; }

private:
    mutable PictureBoxView view_{*this};
};

} // namespace rt
