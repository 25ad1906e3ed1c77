#pragma once
#include "runtime/kinds/container_control.h"
#include "runtime/kinds/frame_view.h"

namespace rt {

// A captioned etched border around the controls it holds; it never takes the focus.
class Frame : public ContainerControl {
public:
    using ContainerControl::ContainerControl;
    QString caption();

    bool focusable() const override { return false; }
    // Its access key moves the focus on to the control after it.
    bool pressAccessKey() override;
    ControlView& view() const override { return view_; }

private:
    mutable FrameView view_{*this};
};

} // namespace rt
