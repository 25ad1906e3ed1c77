#pragma once
#include "runtime/kinds/lightweight.h"

namespace rt {

class Label : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    QString caption();
    void setCaption(const QString& c);

    bool takesMouse() const override { return true; }
    void paint(QPainter& p) const override;
    // Its access key moves the focus on to the control after it.
    bool pressAccessKey() override;
};

} // namespace rt
