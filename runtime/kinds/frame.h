#pragma once
#include "runtime/kinds/container_control.h"

namespace rt {

// A captioned etched border around the controls it holds; it never takes the focus.
class Frame : public ContainerControl {
public:
    using ContainerControl::ContainerControl;
    QString caption();

    void paintSurface(QPainter& p, const QWidget& surface) const override;
    // Its access key moves the focus on to the control after it.
    bool pressAccessKey() override;

protected:
    bool focusable() const override { return false; }
};

} // namespace rt
