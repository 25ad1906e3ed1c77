#pragma once
#include "runtime/kinds/image_view.h"
#include "runtime/kinds/lightweight.h"

namespace rt {

// A picture at its own pixel size, or stretched to the control.
class Image : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    Picture picture();
    void setPicture(Picture p);

    bool takesMouse() const override { return true; }
    ControlView& view() const override { return view_; }

private:
    mutable ImageView view_{*this};
};

} // namespace rt
