#pragma once
// The kinds that hold other controls (frames and picture boxes). Their view
// (container_view.h) paints their own surface, then the lightweight controls
// they hold.
#include "runtime/kinds/windowed.h"

namespace rt {

class ContainerControl : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    bool isContainer() const override { return true; }
};

} // namespace rt
