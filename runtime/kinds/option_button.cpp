#include "runtime/kinds/option_button.h"

#include "runtime/kinds/whole_area_button.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QRadioButton>

namespace rt {

bool OptionButton::value() { touch(); return state().value != 0; }
void OptionButton::setValue(bool v)
{
    touch();
    if ((state().value != 0) == v)
        return;
    state().value = v ? 1 : 0;
    if (v) {
        for (Control* c : form().controls())
            if (c != this && dynamic_cast<OptionButton*>(c) && c->container() == container()) {
                c->state().value = 0;
                c->refresh();
            }
    }
    refresh();
    if (v && Click)
        Program::instance().dispatch(Click);
}

bool OptionButton::pressAccessKey()
{
    Program::instance().dispatch([this] { setValue(true); });
    return true;
}

QWidget* OptionButton::createWidget(FormWindow& window, QWidget* parent)
{
    button_ = new WholeAreaButton<QRadioButton>(parent);
    QObject::connect(button_, &QRadioButton::toggled, &window, [this](bool on) { state().value = on ? 1 : 0; });
    QObject::connect(button_, &QRadioButton::clicked, &window, [this](bool on) {
        if (on)
            Program::instance().dispatch(Click);
    });
    return button_;
}

void OptionButton::syncWidget()
{
    button_->setText(state().caption);
    button_->setChecked(state().value != 0);
}

} // namespace rt
