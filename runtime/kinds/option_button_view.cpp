/*
 * Builds an option button's radio widget and keeps its text and checked state in step with the
 * control's state.
 */
#include "runtime/kinds/option_button_view.h"

#include "runtime/kinds/whole_area_button.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QRadioButton>

namespace rt {

QWidget* OptionButtonView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new WholeAreaButton<QRadioButton>(parent);
    // Any toggle writes value directly, with no refresh or Click. This includes one from
    // syncWidget's setChecked, or Qt unchecking an exclusive sibling.
    QObject::connect(widget_, &QRadioButton::toggled, &window,
                     [this](bool on) { control().state().value = on ? 1 : 0; });
    // clicked comes only from the user, not from setChecked, so syncing never runs Click.
    QObject::connect(widget_, &QRadioButton::clicked, &window, [this](bool on) {
        if (on)
            Program::instance().dispatch(control().Click);
    });
    return widget_;
}

void OptionButtonView::syncWidget()
{
    widget_->setText(control().state().caption);
    widget_->setChecked(control().state().value != 0);
}

} // namespace rt
