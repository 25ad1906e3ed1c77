/*
 * Reads and sets a check box's value, running Click on each change whichever side makes it.
 */
#include "runtime/kinds/check_box.h"

#include "runtime/program.h"

namespace rt {

QString CheckBox::caption() { touch(); return state().caption; }
int CheckBox::value() { touch(); return state().value; }
void CheckBox::setValue(int v)
{
    touch();
    // Setting the same value refreshes nothing and runs no Click.
    if (state().value == v)
        return;
    state().value = v;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

bool CheckBox::pressAccessKey()
{
    // Dispatched, not run here, so the toggle and its Click happen outside the key handling.
    Program::instance().dispatch([this] { setValue(state().value ? 0 : 1); });
    return true;
}

} // namespace rt
