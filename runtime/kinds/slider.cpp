#include "runtime/kinds/slider.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QSlider>

namespace rt {

int Slider::value() { touch(); return state().value; }
void Slider::setValue(int v)
{
    touch();
    state().value = v;
    refresh();
}

QWidget* Slider::createWidget(FormWindow& window, QWidget* parent)
{
    slider_ = new QSlider(Qt::Vertical, parent);
    slider_->setInvertedAppearance(true);
    slider_->setInvertedControls(true);
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setTickInterval(10);
    slider_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(slider_, &QSlider::valueChanged, &window, [this](int v) {
        if (state().value == v)
            return;
        state().value = v;
        Program::instance().dispatch(Scroll);
    });
    return slider_;
}

void Slider::syncWidget()
{
    slider_->setRange(stored().min, stored().max);
    slider_->setValue(state().value);
}

} // namespace rt
