/*
 * Keeps the tab strip's 1-based index over a 0-based stored value.
 */
#include "runtime/kinds/tab_strip.h"

#include "runtime/program.h"

namespace rt {

// A stored 0 reads as index 1.
int TabStrip::selectedIndex() { touch(); return state().value + 1; }
void TabStrip::setSelectedIndex(int i)
{
    touch();
    // Setting the current index again refreshes nothing and runs no Click.
    if (state().value == i - 1)
        return;
    state().value = i - 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

} // namespace rt
