/*
 * Paints a picture box's surface: its current picture, then its edge.
 */
#include "runtime/kinds/picture_box_view.h"

#include "runtime/control.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

void PictureBoxView::paintSurface(QPainter& p, const QWidget& surface) const
{
    // Only a current picture is drawn, unscaled, from the surface's top-left corner.
    if (Picture pic = control().currentPicture(); pic)
        p.drawImage(QPoint(0, 0), pic->image());
    // An unstored border counts as shown; the edge comes after the picture so it stays on top.
    if (control().stored().border.value_or(true))
        qDrawWinPanel(&p, surface.rect(), surface.palette(), true);
}

} // namespace rt
