#pragma once
// The kinds that hold other controls (frames and picture boxes): their widget
// paints their own surface, then the lightweight controls they hold.
#include "runtime/kinds/windowed.h"

namespace rt {

class ContainerControl : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    bool isContainer() const override { return true; }

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
};

} // namespace rt
