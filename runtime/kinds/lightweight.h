#pragma once
// The kinds no widget stands for: labels, images, shapes and lines. Their
// container paints them, behind the windowed controls, as the old platform did.
#include "runtime/control.h"

namespace rt {

class LightweightControl : public Control {
public:
    using Control::Control;
    bool isLightweight() const override { return true; }
    // A change repaints the container.
    void syncView(FormWindow& window) override;
};

} // namespace rt
