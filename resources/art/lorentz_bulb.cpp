// The lamp that tells whether the light signal has arrived: one drawing,
// lit (warm glass, glowing filament, rays) or out (cold grey glass).
#include "resources/art/lorentz_pictures.h"
#include "resources/art/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <QtMath>
#include <array>

namespace art::lorentz {
namespace {

// Centre and radius of the globe in the 32×32 picture. The globe, halo, rays, fill gradient and
// reflection are placed from them, but the neck's lower end, the cap and the filament use fixed
// coordinates, so moving kGlobe alone separates the glass from its cap.
constexpr QPointF kGlobe(16.0, 12.5);
constexpr qreal kRadius = 7.5;

// Round globe narrowing into the neck that sits in the screw cap.
QPainterPath glass()
{
    // The union gives one outline, so the single pen stroke leaves no seam where the neck enters
    // the globe.
    QPainterPath globe;
    globe.addEllipse(kGlobe, kRadius, kRadius);
    QPainterPath neck;
    neck.moveTo(kGlobe.x() - 5.6, kGlobe.y() + 5.0);
    // Each side bends inward from the globe's flank at y 17.5 to a half-width of 4 and runs down
    // to y 21.5, below the cap's top at 21, so the cap covers the join.
    neck.cubicTo(kGlobe.x() - 3.6, kGlobe.y() + 7.0, kGlobe.x() - 4.0, 19.0, kGlobe.x() - 4.0, 21.5);
    neck.lineTo(kGlobe.x() + 4.0, 21.5);
    neck.cubicTo(kGlobe.x() + 4.0, 19.0, kGlobe.x() + 3.6, kGlobe.y() + 7.0, kGlobe.x() + 5.6, kGlobe.y() + 5.0);
    neck.closeSubpath();
    return globe.united(neck);
}

void rays(QPainter& p)
{
    // Upward and sideways only: the cap hides the bottom of the lamp.
    constexpr std::array<qreal, 7> angles = {-90.0, -50.0, -130.0, -12.0, -168.0, 28.0, 152.0};
    // Each ray is a wedge from 10 to 14.6 px off the centre, 1.2 px wide inside and 2.6 px
    // outside; side is the direction turned a quarter turn. With y pointing down, −90° goes
    // straight up from (16, 2.5), while 28° and 152° lean slightly below the horizontal.
    for (qreal deg : angles) {
        const qreal a = qDegreesToRadians(deg);
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        const QPointF from = kGlobe + dir * 10.0;
        const QPointF to = kGlobe + dir * 14.6;
        QPainterPath wedge;
        wedge.moveTo(from - side * 0.6);
        wedge.lineTo(to - side * 1.3);
        wedge.lineTo(to + side * 1.3);
        wedge.lineTo(from + side * 0.6);
        wedge.closeSubpath();
        p.setPen(QPen(QColor(0xC8, 0x78, 0x00), 0.7));
        p.setBrush(QColor(0xFF, 0xE0, 0x20));
        p.drawPath(wedge);
    }
}

// Screw cap from y 21 to 27, its gradient brightest near x 14.5 so the light comes from the left.
// It is drawn last, over the neck's end and the filament's leads.
void cap(QPainter& p)
{
    // Screw thread: metal bands alternating with the grooves between them.
    QLinearGradient metal(11.0, 0, 21.0, 0);
    metal.setColorAt(0.0, QColor(0x70, 0x70, 0x70));
    metal.setColorAt(0.35, QColor(0xF0, 0xF0, 0xF0));
    metal.setColorAt(1.0, QColor(0x60, 0x60, 0x60));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(11.5, 21.0, 9.0, 6.0), 1.2, 1.2);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.9));
    p.drawLine(QPointF(11.8, 23.0), QPointF(20.2, 23.6));
    p.drawLine(QPointF(11.8, 25.0), QPointF(20.2, 25.6));
    // Contact at the tip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(13.5, 27.0, 5.0, 2.6), 1.2, 1.2);
}

void filament(QPainter& p, const QColor& colour, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.7));
    p.drawLine(QPointF(14.0, 21.0), QPointF(13.2, 14.0));
    p.drawLine(QPointF(18.0, 21.0), QPointF(18.8, 14.0));
    QPainterPath coil;
    coil.moveTo(13.2, 14.0);
    // Five coil points from x 14.1 to 18.7, 1.15 apart, alternately at y 11.4 (even i) and 13.4
    // (odd), strung between the two lead tops.
    for (int i = 0; i < 5; ++i)
        coil.lineTo(14.1 + i * 1.15, (i % 2 == 0) ? 11.4 : 13.4);
    coil.lineTo(18.8, 14.0);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coil);
}

QImage bulb(bool lit)
{
    QImage img = blank(QSize(32, 32));
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    if (lit) {
        QRadialGradient halo(kGlobe, 13.0);
        halo.setColorAt(0.0, QColor(0xFF, 0xF0, 0x60, 0xC0));
        halo.setColorAt(0.6, QColor(0xFF, 0xE8, 0x40, 0x50));
        halo.setColorAt(1.0, QColor(0xFF, 0xE8, 0x40, 0x00));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(kGlobe, 13.0, 13.0);
        rays(p);
    }

    // The focal point sits half a pixel above a centre already moved up and left, and the radius
    // is 12, so the 0.8 to 1.0 stops fall 9.6 to 12 px away, reaching only the lower-right rim and
    // the neck.
    QRadialGradient fill(kGlobe + QPointF(-2.5, -2.5), kRadius * 1.6, kGlobe + QPointF(-2.5, -3.0));
    if (lit) {
        fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF0));
        fill.setColorAt(0.35, QColor(0xFF, 0xF6, 0x80));
        fill.setColorAt(0.8, QColor(0xFF, 0xD2, 0x10));
        fill.setColorAt(1.0, QColor(0xE8, 0xA0, 0x00));
    } else {
        fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(0.4, QColor(0xEC, 0xEE, 0xF0));
        fill.setColorAt(0.85, QColor(0xB8, 0xBC, 0xC4));
        fill.setColorAt(1.0, QColor(0x98, 0x9C, 0xA4));
    }
    p.setBrush(fill);
    p.setPen(QPen(lit ? QColor(0xA0, 0x68, 0x00) : QColor(0x68, 0x6C, 0x74), 0.9));
    p.drawPath(glass());

    if (lit)
        filament(p, QColor(0xFF, 0x80, 0x00), 1.1);
    else
        filament(p, QColor(0x58, 0x58, 0x58), 0.8);

    // Reflection of the window on the glass.
    p.setPen(QPen(QColor(255, 255, 255, lit ? 0xE0 : 0xF0), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc runs counter-clockwise from 100° to 155°, on
    // the upper left of the globe.
    p.drawArc(QRectF(kGlobe.x() - 5.2, kGlobe.y() - 5.2, 10.4, 10.4), 100 * 16, 55 * 16);

    cap(p);
    return img;
}

} // namespace

QImage bulbLit() { return bulb(true); }
QImage bulbOff() { return bulb(false); }

} // namespace art::lorentz
