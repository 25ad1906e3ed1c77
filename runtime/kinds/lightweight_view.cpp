/*
 * A lightweight view follows a change by asking its container's widget, when there is one, to
 * repaint.
 */
#include "runtime/kinds/lightweight_view.h"

#include "runtime/view.h"

namespace rt {

void LightweightView::sync(FormWindow& window)
{
    if (QWidget* w = window.containerWidgetFor(control().container()))
        w->update();
}

} // namespace rt
