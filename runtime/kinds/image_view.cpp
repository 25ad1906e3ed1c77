/*
 * Paints an image control: with no picture only its border, if it has one; otherwise the picture,
 * clipped to the control, stretched or at its own size.
 */
#include "runtime/kinds/image_view.h"

#include "runtime/control.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

void ImageView::paint(QPainter& p) const
{
    const Control& c = control();
    const Picture pic = c.currentPicture();
    if (!pic || pic->image().isNull()) {
        if (c.stored().border.value_or(false))
            qDrawWinPanel(&p, c.pixelRect(), QPalette(QColor(192, 192, 192)), true);
        return;
    }
    QRect r = c.pixelRect();
    p.save();
    if (c.stored().border.value_or(false)) {
        // A bordered image sits inside a sunken edge.
        qDrawWinPanel(&p, r, QPalette(QColor(192, 192, 192)), true);
        // The sunken panel takes two pixels on each side, so a 40 by 30 control shows its picture
        // in 36 by 26.
        r = r.adjusted(2, 2, -2, -2);
    }
    p.setClipRect(r);
    if (c.stored().stretch)
        p.drawImage(r, pic->image());
    else
        p.drawImage(r.topLeft(), pic->image());
    p.restore();
}

} // namespace rt
