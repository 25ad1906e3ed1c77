#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QSlider;

namespace rt {

class Slider;

// A slider's widget; moving it runs Scroll.
class SliderView : public WindowedView {
public:
    explicit SliderView(Slider& slider);

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    Slider& slider_;
    QPointer<QSlider> widget_;
};

} // namespace rt
