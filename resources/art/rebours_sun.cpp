// The window's navy ground and the edge of the Sun's disc along its left side.
#include "resources/art/rebours_pictures.h"
#include "resources/art/shell_paint.h"

#include <QRadialGradient>

namespace art::rebours {

QImage ground() { return shell::canvas(2, 2, kNavy); }

QImage sunEdge()
{
    // Only the right-hand rim of a great disc whose centre lies far off to
    // the left shows; a corona glows around it.
    return shell::supersampled(QSize(31, 180), QSizeF(31, 180), kNavy, 4, [](QPainter& p) {
        const QPointF centre(-190, 92);
        const double radius = 210;

        // Opaque stops through red and violet: a yellow glow thinned over
        // navy would turn grey.
        const double reach = radius + 10;
        QRadialGradient corona(centre, reach);
        const auto at = [&](double px) { return (radius + px) / reach; };
        corona.setColorAt(at(-0.5), QColor(0xFF, 0xD8, 0x40));
        corona.setColorAt(at(1.5), QColor(0xF0, 0x90, 0x30));
        corona.setColorAt(at(4.5), QColor(0x90, 0x30, 0x80));
        corona.setColorAt(at(7.5), QColor(0x28, 0x08, 0x88));
        corona.setColorAt(1.0, kNavy);
        p.setPen(Qt::NoPen);
        p.setBrush(corona);
        p.drawEllipse(centre, reach, reach);

        // Limb darkening: white-hot inside, deep orange at the rim.
        QRadialGradient disc(centre, radius);
        disc.setColorAt(0.0, QColor(0xFF, 0xFF, 0xE0));
        disc.setColorAt(0.90, QColor(0xFF, 0xF4, 0x60));
        disc.setColorAt(0.97, QColor(0xFF, 0xD0, 0x20));
        disc.setColorAt(1.0, QColor(0xF0, 0x90, 0x00));
        p.setBrush(disc);
        p.drawEllipse(centre, radius, radius);
    });
}

} // namespace art::rebours
