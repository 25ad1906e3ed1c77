/*
 * Builds a vertical slider widget that writes its value to the model and runs Scroll when moved;
 * sync pushes range and value back.
 */
#include "runtime/kinds/slider_view.h"

#include "runtime/kinds/slider.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QSlider>

namespace rt {

SliderView::SliderView(Slider& slider) : WindowedView(slider), slider_(slider) {}

QWidget* SliderView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new QSlider(Qt::Vertical, parent);
    // A vertical slider inverted both ways shows its minimum at the top.
    widget_->setInvertedAppearance(true);
    widget_->setInvertedControls(true);
    widget_->setTickPosition(QSlider::TicksBothSides);
    widget_->setTickInterval(10);
    widget_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(widget_, &QSlider::valueChanged, &window, [this](int v) {
        // An unchanged value runs no Scroll.
        if (slider_.state().value == v)
            return;
        slider_.state().value = v;
        Program::instance().dispatch(slider_.Scroll);
    });
    return widget_;
}

// The signal blocker in the shared sync keeps setRange and setValue from echoing back as a move.
void SliderView::syncWidget()
{
    widget_->setRange(slider_.stored().min, slider_.stored().max);
    widget_->setValue(slider_.state().value);
}

} // namespace rt
