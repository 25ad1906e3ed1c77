#pragma once
#include "runtime/kinds/windowed.h"

class QSlider;

namespace rt {

// A vertical slider, its minimum at the top.
class Slider : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    int value();
    void setValue(int v);
    Proc Scroll;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QSlider> slider_;
};

} // namespace rt
