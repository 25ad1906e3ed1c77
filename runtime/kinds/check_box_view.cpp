/*
 * Builds a check box widget that fills its area. The widget shows the stored caption and value,
 * and a user click writes the value back and runs Click.
 */
#include "runtime/kinds/check_box_view.h"

#include "runtime/kinds/whole_area_button.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QCheckBox>

namespace rt {

QWidget* CheckBoxView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new WholeAreaButton<QCheckBox>(parent);
    // clicked comes only from the user, not from setChecked in syncWidget. The value is stored
    // directly rather than through setValue, so Click runs once.
    QObject::connect(widget_, &QCheckBox::clicked, &window, [this](bool on) {
        control().state().value = on ? 1 : 0;
        Program::instance().dispatch(control().Click);
    });
    return widget_;
}

void CheckBoxView::syncWidget()
{
    widget_->setText(control().state().caption);
    widget_->setChecked(control().state().value != 0);
}

} // namespace rt
