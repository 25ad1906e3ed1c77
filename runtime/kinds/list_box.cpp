/*
 * List box properties over the stored items, with the selection kept as index + 1; a changed index
 * refreshes and runs Click.
 */
#include "runtime/kinds/list_box.h"

#include "runtime/program.h"

namespace rt {

QString ListBox::text()
{
    touch();
    // A value of 0 gives index -1, which reads as an empty text; so does an index past the items.
    const int i = state().value - 1;
    return i >= 0 && i < stored().items.size() ? stored().items[i] : QString();
}
QStringList ListBox::list() { touch(); return stored().items; }
int ListBox::listIndex() { touch(); return state().value - 1; }
void ListBox::setListIndex(int i)
{
    touch();
    if (state().value == i + 1)
        return;
    state().value = i + 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

} // namespace rt
