#include "runtime/kinds/check_box.h"

#include "runtime/kinds/whole_area_button.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QCheckBox>

namespace rt {

QString CheckBox::caption() { touch(); return state().caption; }
int CheckBox::value() { touch(); return state().value; }
void CheckBox::setValue(int v)
{
    touch();
    if (state().value == v)
        return;
    state().value = v;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

bool CheckBox::pressAccessKey()
{
    Program::instance().dispatch([this] { setValue(state().value ? 0 : 1); });
    return true;
}

QWidget* CheckBox::createWidget(FormWindow& window, QWidget* parent)
{
    box_ = new WholeAreaButton<QCheckBox>(parent);
    QObject::connect(box_, &QCheckBox::clicked, &window, [this](bool on) {
        state().value = on ? 1 : 0;
        Program::instance().dispatch(Click);
    });
    return box_;
}

void CheckBox::syncWidget()
{
    box_->setText(state().caption);
    box_->setChecked(state().value != 0);
}

} // namespace rt
