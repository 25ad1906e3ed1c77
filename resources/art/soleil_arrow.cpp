// The pointer from the town list to the preview frame: a plain black block
// arrow, pixel-sharp as the 16-colour icons of the time, on a clear ground.
#include "resources/art/soleil_pictures.h"
#include "resources/art/canvas.h"

#include <QPainter>
#include <QPolygon>

namespace art::soleil {

QImage arrow()
{
    QImage img = blank(QSize(32, 32));
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Shaft and head share the middle row 15-16, so the point is two pixels wide.
    const QPolygon shape({{2, 12}, {17, 12}, {17, 4}, {29, 15}, {29, 16}, {17, 27}, {17, 19}, {2, 19}});
    p.drawPolygon(shape);
    return img;
}

} // namespace art::soleil
