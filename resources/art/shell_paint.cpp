/*
 * Provides the shared pieces the window pictures are built from: a blank image of a given size
 * filled with one colour, a switch for antialiasing and smooth pixmap scaling, and painters for
 * the bolt and the bulb inside a 32 x 32 box. The two painters draw on whatever painter they are
 * given, so the caller chooses the target and the scale. Each wraps its work in save and restore,
 * so the pen, brush, hints and transform it changes do not reach the caller. Shadows and halos are
 * drawn first and details last, because later strokes cover earlier ones.
 */
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art::shell {

QImage canvas(int width, int height, const QColor& ground)
{
    QImage img = blank(QSize(width, height));
    img.fill(ground);
    return img;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void paintBolt(QPainter& p)
{
    // The lowest corner sits at y 30.5, so the shadow drawn 1.2 lower still ends at 31.7, inside
    // the box.
    const QPolygonF bolt{{
        QPointF(18.5, 1.5),
        QPointF(6.5, 18.0),
        QPointF(14.0, 18.0),
        QPointF(8.5, 30.5),
        QPointF(26.0, 12.0),
        QPointF(17.5, 12.0),
        QPointF(24.5, 1.5),
    }};
    p.save();
    smooth(p);
    // A soft shadow gives the flat bolt some depth on any ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(bolt.translated(1.2, 1.2));

    QLinearGradient fill(QPointF(8, 2), QPointF(22, 30));
    fill.setColorAt(0.0, QColor(255, 255, 190));
    fill.setColorAt(0.35, QColor(255, 240, 40));
    fill.setColorAt(1.0, QColor(240, 160, 0));
    p.setBrush(fill);
    QPen outline(QColor(110, 60, 0), 1.0);
    // A miter join keeps the tips of the bolt pointed; the pen's default bevel join would blunt
    // them.
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(outline);
    p.drawPolygon(bolt);

    // A bright inner edge along the upper left sides.
    p.setPen(QPen(QColor(255, 255, 230, 220), 1.0));
    p.drawPolyline(QPolygonF{{QPointF(22.8, 2.6), QPointF(19.0, 2.6), QPointF(8.6, 16.9)}});
    p.restore();
}

void paintBulb(QPainter& p, bool rays)
{
    p.save();
    smooth(p);
    // Room above the globe for the rays.
    p.translate(0.0, 1.0);
    const QPointF centre(16.0, 12.5);
    const qreal radius = 7.5;

    if (rays) {
        QPen ray(QColor(230, 170, 0), 1.6, Qt::SolidLine, Qt::RoundCap);
        for (int i = 0; i < 7; ++i) {
            // The seven angles run from 180° to 360° in 30° steps. With y growing downward their
            // sines are zero or negative, so the rays fan only over the top of the globe.
            const qreal a = (180.0 + 30.0 * i) * std::numbers::pi / 180.0;
            const QPointF dir(std::cos(a), std::sin(a));
            p.setPen(ray);
            // Each ray is stroked twice: a wide dark-gold line, then a thinner pale one 0.2
            // shorter at each end, which reads as a glowing core.
            p.drawLine(centre + dir * (radius + 2.6), centre + dir * (radius + 5.4));
            p.setPen(QPen(QColor(255, 255, 120), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(centre + dir * (radius + 2.8), centre + dir * (radius + 5.0));
        }
    }

    // A halo around the glass: the bulb is on.
    QRadialGradient halo(centre, radius + 4.0);
    halo.setColorAt(0.0, QColor(255, 255, 160, 160));
    halo.setColorAt(0.6, QColor(255, 240, 100, 90));
    halo.setColorAt(1.0, QColor(255, 230, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius + 4.0, radius + 4.0);

    // Globe and neck as one outline.
    QPainterPath glass;
    glass.moveTo(12.5, 23.0);
    glass.cubicTo(12.5, 19.5, 8.5, 17.5, 8.5, 12.5);
    // Starting at the left of the circle (180°) and sweeping -180° runs over the top to the right
    // side, joining the two neck curves with the upper half of the globe.
    glass.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180.0, -180.0);
    glass.cubicTo(23.5, 17.5, 19.5, 19.5, 19.5, 23.0);
    glass.closeSubpath();
    QRadialGradient lit(QPointF(14.5, 10.5), 10.0, QPointF(13.5, 9.5));
    lit.setColorAt(0.0, QColor(255, 255, 255));
    lit.setColorAt(0.3, QColor(255, 255, 190));
    lit.setColorAt(0.75, QColor(255, 235, 70));
    lit.setColorAt(1.0, QColor(235, 175, 0));
    p.setBrush(lit);
    p.setPen(QPen(QColor(120, 80, 0), 1.0));
    p.drawPath(glass);

    // Filament.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 120, 40, 200), 0.6));
    p.drawLine(QPointF(14.5, 22.0), QPointF(14.0, 14.0));
    p.drawLine(QPointF(17.5, 22.0), QPointF(18.0, 14.0));
    p.setPen(QPen(QColor(255, 120, 0), 0.8));
    QPainterPath filament;
    filament.moveTo(14.0, 14.0);
    filament.cubicTo(14.7, 12.6, 15.3, 15.4, 16.0, 14.0);
    filament.cubicTo(16.7, 12.6, 17.3, 15.4, 18.0, 14.0);
    p.drawPath(filament);

    // Screw base with its threads.
    QLinearGradient metal(QPointF(12.0, 0), QPointF(20.0, 0));
    metal.setColorAt(0.0, QColor(120, 120, 120));
    metal.setColorAt(0.35, QColor(235, 235, 235));
    metal.setColorAt(1.0, QColor(90, 90, 90));
    p.setBrush(metal);
    p.setPen(QPen(QColor(50, 50, 50), 0.8));
    p.drawRoundedRect(QRectF(12.0, 22.5, 8.0, 5.5), 1.0, 1.0);
    p.setPen(QPen(QColor(70, 70, 70), 0.7));
    for (qreal y : {24.3, 26.1})
        p.drawLine(QPointF(12.3, y), QPointF(19.7, y + 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Angles are in sixteenths of a degree; a start of 180° with a span of 180° gives the lower
    // half of the 5 x 4 box, a contact tip down to y 30.5, or 31.5 after the shift.
    p.drawChord(QRectF(13.5, 26.5, 5.0, 4.0), 180 * 16, 180 * 16);
    p.restore();
}

} // namespace art::shell
