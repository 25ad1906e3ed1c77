/*
 * The option button's value: choosing one clears every other option button in the same container,
 * then refreshes and runs Click.
 */
#include "runtime/kinds/option_button.h"

#include "runtime/program.h"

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
    // The choice runs through dispatch, not at once inside the key press.
    Program::instance().dispatch([this] { setValue(true); });
    return true;
}

} // namespace rt
