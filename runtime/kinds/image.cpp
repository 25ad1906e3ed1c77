#include "runtime/kinds/image.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

Picture Image::picture() { touch(); return state().picture; }
void Image::setPicture(Picture p) { touch(); state().picture = std::move(p); refresh(); }

void Image::paint(QPainter& p) const
{
    const Picture pic = currentPicture();
    if (!pic || pic->image().isNull()) {
        if (stored().border.value_or(false))
            qDrawWinPanel(&p, pixelRect(), QPalette(QColor(192, 192, 192)), true);
        return;
    }
    QRect r = pixelRect();
    p.save();
    if (stored().border.value_or(false)) {
        // A bordered image sits inside a sunken edge.
        qDrawWinPanel(&p, r, QPalette(QColor(192, 192, 192)), true);
        r = r.adjusted(2, 2, -2, -2);
    }
    p.setClipRect(r);
    if (stored().stretch)
        p.drawImage(r, pic->image());
    else
        p.drawImage(r.topLeft(), pic->image());
    p.restore();
}

} // namespace rt
