// The countdown button's moon: a black disc whose lit part grows from the
// right, fills the disc, then wanes from the right, as seen from France.
#include "resources/art/choix_pictures.h"
#include "resources/art/shell_paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace art::choix {
namespace {

constexpr QPointF kCentre(16.0, 16.0);
constexpr double kRadius = 14.0;
// Half-width of the terminator's ellipse for the crescents and the gibbous
// moons: the crescents stay thin, the gibbous moons clearly more than half.
constexpr double kTerminator = 0.55;

QPainterPath disc(double rx)
{
    QPainterPath p;
    p.addEllipse(kCentre, rx, kRadius);
    return p;
}

QPainterPath rightHalf()
{
    QPainterPath p;
    p.moveTo(kCentre.x(), kCentre.y() - kRadius);
    p.arcTo(QRectF(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius), 90.0, -180.0);
    p.closeSubpath();
    return p;
}

// The lit part, for the phases 0 (new) to 7 (waning crescent).
QPainterPath litPart(int phase)
{
    const QPainterPath terminator = disc(kRadius * kTerminator);
    QPainterPath lit;
    // The waning phases are the waxing ones in reverse order, mirrored.
    switch (phase <= 4 ? phase : 8 - phase) {
    case 0: return lit;
    case 4: return disc(kRadius);
    case 1: lit = rightHalf().subtracted(terminator); break;
    case 2: lit = rightHalf(); break;
    case 3: lit = rightHalf().united(terminator); break;
    }
    if (phase > 4) {
        // Waning: the same shapes, lit from the left.
        QTransform mirror;
        mirror.translate(2 * kCentre.x(), 0);
        mirror.scale(-1, 1);
        lit = mirror.map(lit);
    }
    return lit.simplified();
}

void paintMoon(QPainter& p, int phase)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(disc(kRadius));

    const QPainterPath lit = litPart(phase);
    if (!lit.isEmpty()) {
        QRadialGradient glow(kCentre + QPointF(-3.0, -4.0), kRadius * 1.4);
        glow.setColorAt(0.0, QColor(255, 255, 200));
        glow.setColorAt(0.55, QColor(255, 236, 80));
        glow.setColorAt(1.0, QColor(230, 180, 0));
        p.setBrush(glow);
        p.drawPath(lit);

        // A few seas and craters, only where the sun lights them.
        p.save();
        p.setClipPath(lit);
        p.setBrush(QColor(200, 150, 0, 90));
        p.drawEllipse(QPointF(12.0, 11.0), 4.0, 3.2);
        p.drawEllipse(QPointF(20.5, 9.5), 3.0, 2.5);
        p.drawEllipse(QPointF(21.0, 19.5), 4.2, 3.4);
        p.drawEllipse(QPointF(11.0, 21.0), 2.6, 2.2);
        p.setBrush(QColor(190, 135, 0, 150));
        p.drawEllipse(QPointF(16.5, 25.0), 1.6, 1.4);
        p.drawEllipse(QPointF(25.0, 13.5), 1.3, 1.3);
        p.drawEllipse(QPointF(7.5, 15.0), 1.3, 1.2);
        p.restore();
    }

    // A dark grey rim keeps the disc round against any ground.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(64, 64, 64), 0.8));
    p.drawPath(disc(kRadius - 0.4));
}

} // namespace

QImage moon(int phase)
{
    return shell::supersampled(QSize(32, 32), QSizeF(32, 32), Qt::transparent, 4,
                               [phase](QPainter& p) { paintMoon(p, phase); });
}

} // namespace art::choix
