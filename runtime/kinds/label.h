#pragma once
#include "runtime/kinds/label_view.h"
#include "runtime/kinds/lightweight.h"

namespace rt {

class Label : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    QString caption();
    void setCaption(const QString& c);

    bool takesMouse() const override { return true; }
    // Its access key moves the focus on to the control after it.
    bool pressAccessKey() override;
    ControlView& view() const override { return view_; }

private:
    mutable LabelView view_{*this};
};

} // namespace rt
