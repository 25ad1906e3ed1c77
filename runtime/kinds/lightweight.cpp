/*
 * Syncing a lightweight control repaints the container widget that holds it, when that widget
 * exists.
 */
#include "runtime/kinds/lightweight.h"

#include "runtime/view.h"

namespace rt {

void LightweightControl::syncView(FormWindow& window)
{
    if (QWidget* w = window.containerWidgetFor(container()))
        w->update();
}

} // namespace rt
