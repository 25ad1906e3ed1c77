#include "runtime/kinds/picture_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

Picture PictureBox::picture() { touch(); return state().picture; }
void PictureBox::setPicture(Picture p) { touch(); state().picture = std::move(p); refresh(); }

void PictureBox::paintSurface(QPainter& p, const QWidget& surface) const
{
    if (Picture pic = currentPicture(); pic)
        p.drawImage(QPoint(0, 0), pic->image());
    if (stored().border.value_or(true))
        qDrawWinPanel(&p, surface.rect(), surface.palette(), true);
}

} // namespace rt
