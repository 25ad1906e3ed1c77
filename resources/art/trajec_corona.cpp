// The totally eclipsed Sun: the Moon's black disc ringed by the pearly
// corona, its streamers fading into the black sky. Kept pale rather than
// bright, since the window writes its white notes over it.
#include "resources/art/trajec_pictures.h"
#include "resources/art/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art::trajec {
namespace {

constexpr int kWidth = 219;
constexpr int kHeight = 198;
constexpr double kMoonRadius = 36.0;

// A fixed little sequence, so that the streamers come out the same each time.
struct Lcg {
    quint32 state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

QList<QRgb> palette()
{
    return {
        qRgb(0, 0, 0),       qRgb(12, 12, 24),    qRgb(24, 26, 44),    qRgb(40, 42, 64),
        qRgb(58, 60, 84),    qRgb(80, 82, 106),   qRgb(104, 106, 128), qRgb(130, 132, 150),
        qRgb(156, 158, 172), qRgb(182, 184, 194), qRgb(208, 208, 212), qRgb(232, 228, 220),
        qRgb(255, 250, 236), qRgb(255, 236, 200), qRgb(255, 128, 144), qRgb(200, 40, 72),
    };
}

} // namespace

QImage corona()
{
    QImage img = blank(QSize(kWidth, kHeight));
    img.fill(Qt::black);
    const QPointF c(kWidth / 2.0, kHeight / 2.0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setCompositionMode(QPainter::CompositionMode_Plus);

        // The even glow close to the limb.
        QRadialGradient glow(c, kMoonRadius * 2.6);
        glow.setColorAt(0.0, QColor(104, 104, 124));
        glow.setColorAt(kMoonRadius / (kMoonRadius * 2.6), QColor(104, 104, 124));
        glow.setColorAt(0.5, QColor(44, 46, 68));
        glow.setColorAt(0.75, QColor(20, 22, 36));
        glow.setColorAt(1.0, QColor(0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, kMoonRadius * 2.6, kMoonRadius * 2.6);

        // Streamers: long and faint along the Sun's equator, short at its poles.
        Lcg rnd{19990811u};
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 90; ++i) {
            const double angle = rnd.next() * 2.0 * std::numbers::pi;
            const double equator = std::abs(std::cos(angle));
            const double length = kMoonRadius * (0.4 + equator * equator * (0.9 + rnd.next() * 1.4));
            const double spread = 0.05 + rnd.next() * 0.09;
            const int strength = 10 + int(rnd.next() * 16);
            QPainterPath ray;
            const QPointF dir(std::cos(angle), std::sin(angle));
            const QPointF side(-dir.y(), dir.x());
            const QPointF base = c + dir * (kMoonRadius - 2);
            const QPointF tip = c + dir * (kMoonRadius + length);
            ray.moveTo(base + side * (kMoonRadius * spread));
            ray.quadTo(c + dir * (kMoonRadius + length * 0.5) + side * (kMoonRadius * spread * 0.6), tip);
            ray.quadTo(c + dir * (kMoonRadius + length * 0.5) - side * (kMoonRadius * spread * 0.6),
                       base - side * (kMoonRadius * spread));
            ray.closeSubpath();
            QRadialGradient fade(c, kMoonRadius + length);
            fade.setColorAt(0.0, QColor(strength * 2, strength * 2, strength * 2 + 8));
            fade.setColorAt(kMoonRadius / (kMoonRadius + length), QColor(strength * 2, strength * 2, strength * 2 + 8));
            fade.setColorAt(1.0, QColor(0, 0, 0));
            p.fillPath(ray, fade);
        }

        // The bright inner ring right at the limb.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(QPen(QColor(156, 156, 168), 1.5));
        p.drawEllipse(c, kMoonRadius + 1.0, kMoonRadius + 1.0);

        // Two small pink prominences, as seen in the first seconds of totality.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 128, 144));
        for (double a : {-2.3, 0.6}) {
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawEllipse(c + dir * (kMoonRadius + 1.5), 3.0, 2.2);
        }

        // The Moon itself, black.
        p.setBrush(Qt::black);
        p.drawEllipse(c, kMoonRadius, kMoonRadius);
    }
    return reduced(img, palette(), true);
}

} // namespace art::trajec
