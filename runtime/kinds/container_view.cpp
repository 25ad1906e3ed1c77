/*
 * Gives a container kind its own ContainerWidget surface, bound to the control's form and to the
 * control, its focus following focusable().
 */
#include "runtime/kinds/container_view.h"

#include "runtime/container.h"

namespace rt {

QWidget* ContainerView::createWidget(FormWindow&, QWidget* parent)
{
    Control& c = control();
    auto* surface = new ContainerWidget(&c.form(), &c, parent);
    surface->setFocusPolicy(c.focusable() ? Qt::StrongFocus : Qt::NoFocus);
    return surface;
}

} // namespace rt
