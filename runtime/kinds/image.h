#pragma once
#include "runtime/kinds/lightweight.h"

namespace rt {

// A picture at its own pixel size, or stretched to the control.
class Image : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    Picture picture();
    void setPicture(Picture p);

    bool takesMouse() const override { return true; }
    void paint(QPainter& p) const override;
};

} // namespace rt
