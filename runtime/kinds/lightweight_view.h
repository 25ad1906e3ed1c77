#pragma once
// The view of a kind no widget stands for: it paints itself on its
// container's surface.
#include "runtime/kinds/control_view.h"

namespace rt {

class LightweightView : public ControlView {
public:
    using ControlView::ControlView;
    // A change repaints the container.
    void sync(FormWindow& window) override;
};

} // namespace rt
