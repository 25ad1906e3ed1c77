/*
 * Builds the surface widget of a frame or picture box, which takes the keyboard focus only when
 * the kind is focusable.
 */
#include "runtime/kinds/container_control.h"

#include "runtime/container.h"

namespace rt {

QWidget* ContainerControl::createWidget(FormWindow&, QWidget* parent)
{
    auto* surface = new ContainerWidget(&form(), this, parent);
    surface->setFocusPolicy(focusable() ? Qt::StrongFocus : Qt::NoFocus);
    return surface;
}

} // namespace rt
