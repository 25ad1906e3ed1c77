/*
 * Reads and writes the slider's value; writing refreshes the view.
 */
#include "runtime/kinds/slider.h"

namespace rt {

int Slider::value() { touch(); return state().value; }
void Slider::setValue(int v)
{
    touch();
    state().value = v;
    refresh();
}

} // namespace rt
