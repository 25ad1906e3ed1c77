// The sky of the lectures: a spiral galaxy seen almost edge-on (the second
// galaxy is the same one turned over) and the dark mass that nobody sees.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art::lecture {
namespace {

// A small fixed sequence, so that the pictures never change from run to run.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 1103515245u + 12345u;
        return double((state_ >> 8) & 0xFFFF) / 65535.0;
    }

private:
    unsigned state_;
};

void paintGalaxy(QPainter& p)
{
    // Drawn face-on in a unit disc, then tilted and squashed.
    p.translate(30.5, 15.0);
    p.rotate(-9);
    p.scale(28.0, 8.0);

    QRadialGradient halo(QPointF(0, 0), 1.0);
    halo.setColorAt(0.0, QColor(0xF0, 0xF0, 0xF0));
    halo.setColorAt(0.3, QColor(0x98, 0x98, 0x98));
    halo.setColorAt(0.75, QColor(0x9C, 0x9C, 0x9C, 0xA0));
    halo.setColorAt(1.0, QColor(0xC0, 0xC0, 0xC0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);

    // Two arms winding out from the core, light grey flecked with white.
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath path;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            const double a = arm * std::numbers::pi + t * 3.4;
            const double r = 0.12 + 0.82 * t;
            const QPointF pt(r * std::cos(a), r * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x68, 0x68, 0x68, 0xC0), 0.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0, 0xE0), 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }

    Scatter scatter(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const double a = scatter.next() * 2 * std::numbers::pi;
        const double r = 0.2 + 0.7 * scatter.next();
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x70 + int(scatter.next() * 0x60)));
        p.drawEllipse(QPointF(r * std::cos(a), r * std::sin(a)), 0.025, 0.08);
    }

    QRadialGradient core(QPointF(0, 0), 0.38);
    core.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    core.setColorAt(0.5, QColor(0xFF, 0xFF, 0xF8, 0xE0));
    core.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0));
    p.setBrush(core);
    p.drawEllipse(QPointF(0, 0), 0.38, 0.75);
}

} // namespace

QImage galaxy() { return shell::supersampled(QSize(61, 30), QSizeF(61, 30), kGround, 4, paintGalaxy); }

QImage galaxyTurned() { return galaxy().mirrored(true, true); }

QImage darkMass()
{
    return shell::supersampled(QSize(93, 97), QSizeF(93, 97), kGround, 4, [](QPainter& p) {
        // A lumpy outline: a circle disturbed by a few waves of its radius.
        const QPointF centre(46.5, 48.5);
        QPainterPath body;
        constexpr int kSteps = 180;
        for (int i = 0; i <= kSteps; ++i) {
            const double a = 2.0 * std::numbers::pi * i / kSteps;
            const double r = 31.0 + 4.5 * std::sin(3 * a + 0.6) + 3.0 * std::sin(5 * a + 2.1) +
                             1.6 * std::sin(11 * a + 0.3);
            const QPointF pt = centre + QPointF(r * std::cos(a), 1.05 * r * std::sin(a));
            if (i == 0)
                body.moveTo(pt);
            else
                body.lineTo(pt);
        }
        // A dim haze around it, then the mass and a few clumps breaking away.
        QRadialGradient haze(centre, 45.0);
        haze.setColorAt(0.6, QColor(0x60, 0x60, 0x60, 0x80));
        haze.setColorAt(1.0, QColor(0x60, 0x60, 0x60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(haze);
        p.drawEllipse(centre, 45.0, 47.0);
        p.setBrush(QColor(0, 0, 0));
        p.drawPath(body);
        Scatter scatter(31);
        for (int i = 0; i < 14; ++i) {
            const double a = scatter.next() * 2 * std::numbers::pi;
            const double r = 34.0 + 7.0 * scatter.next();
            const double size = 1.0 + 2.2 * scatter.next();
            p.drawEllipse(centre + QPointF(r * std::cos(a), r * std::sin(a)), size, size);
        }
    });
}

} // namespace art::lecture
