#pragma once
// The kinds no widget stands for: labels, images, shapes and lines. Their
// container paints them, behind the windowed controls, as the old platform
// did (their views: lightweight_view.h).
#include "runtime/control.h"

namespace rt {

class LightweightControl : public Control {
public:
    using Control::Control;
    bool isLightweight() const override { return true; }
};

} // namespace rt
