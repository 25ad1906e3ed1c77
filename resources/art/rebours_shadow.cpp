// The Moon with its shadow cone reaching out to the Earth, and the geometry
// the Earth's picture shares to carry the cone's tip on.
#include "resources/art/rebours_pictures.h"
#include "resources/art/rebours_scene.h"
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace art::rebours {

namespace scene {
namespace {

// A point across the Moon from its centre, at right angles to the line that
// joins it to the Earth: where a cone's edge leaves the Moon.
QPointF rim(double side)
{
    const QPointF axis = kEarthCentre - kMoonCentre;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF normal(-axis.y() / length, axis.x() / length);
    return kMoonCentre + normal * (side * kMoonRadius);
}

} // namespace

QPolygonF umbra()
{
    const QPointF tip = kEarthCentre + QPointF(-kEarthRadius + 3, -1.5);
    return QPolygonF({rim(-1), tip, rim(1)});
}

QPolygonF penumbra()
{
    return QPolygonF({rim(-1), kEarthCentre + QPointF(-44, -34), kEarthCentre + QPointF(-44, 32), rim(1)});
}

} // namespace scene

namespace {

const QColor kUmbra(0x00, 0x00, 0x10, 0xE0);
const QColor kPenumbra(0x00, 0x00, 0x20, 0x58);

struct Crater {
    QPointF at;   // from the Moon's centre, in radii
    double size;  // in radii
};

// A few maria and craters, fixed so that the Moon is the same at every start.
constexpr std::array<Crater, 7> kCraters = {{
    {{-0.35, -0.30}, 0.30},
    {{-0.55, 0.20}, 0.22},
    {{0.05, -0.55}, 0.18},
    {{-0.10, 0.35}, 0.26},
    {{0.30, 0.10}, 0.20},
    {{-0.70, -0.05}, 0.10},
    {{0.15, 0.65}, 0.12},
}};

void paintMoon(QPainter& p)
{
    using namespace scene;
    const QRectF disc(kMoonCentre.x() - kMoonRadius, kMoonCentre.y() - kMoonRadius, 2 * kMoonRadius,
                      2 * kMoonRadius);
    QRadialGradient face(kMoonCentre + QPointF(-8, -4), kMoonRadius * 1.4);
    face.setColorAt(0.0, QColor(0xF0, 0xF0, 0xE8));
    face.setColorAt(0.6, QColor(0xB8, 0xB8, 0xB0));
    face.setColorAt(1.0, QColor(0x80, 0x80, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(disc);

    p.save();
    QPainterPath clip;
    clip.addEllipse(disc);
    p.setClipPath(clip);
    for (const Crater& c : kCraters) {
        const QPointF centre = kMoonCentre + c.at * kMoonRadius;
        const double r = c.size * kMoonRadius;
        // A grey floor with a bright rim on the side away from the Sun.
        p.setBrush(QColor(0xFF, 0xFF, 0xF8, 0x40));
        p.drawEllipse(centre + QPointF(0.5, 0.4), r, r * 0.9);
        p.setBrush(QColor(0x70, 0x70, 0x78, 0x48));
        p.drawEllipse(centre, r, r * 0.9);
    }
    // The Sun lies to the left: the side turned to the Earth is in the night.
    QLinearGradient night(kMoonCentre.x() - 2, 0, kMoonCentre.x() + kMoonRadius, 0);
    night.setColorAt(0.0, QColor(0, 0, 0x10, 0));
    night.setColorAt(0.45, QColor(0, 0, 0x10, 0xC0));
    night.setColorAt(1.0, QColor(0, 0, 0x10, 0xF0));
    p.setBrush(night);
    p.drawRect(disc);
    p.restore();
}

} // namespace

void paintShadow(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // The half-shadow thins out as it spreads, and is gone before the Earth's
    // middle: on the globe it only darkens the limb around the tip.
    QLinearGradient half(scene::kMoonCentre.x(), 0, scene::kEarthCentre.x() - 20, 0);
    half.setColorAt(0.0, kPenumbra);
    half.setColorAt(0.8, QColor(0x00, 0x00, 0x20, 0x30));
    half.setColorAt(1.0, QColor(0x00, 0x00, 0x20, 0x00));
    p.setBrush(half);
    p.drawPolygon(scene::penumbra());
    QLinearGradient deep(scene::kMoonCentre, scene::kEarthCentre);
    deep.setColorAt(0.0, kUmbra);
    deep.setColorAt(1.0, QColor(0x00, 0x00, 0x00, 0xF0));
    p.setBrush(deep);
    p.drawPolygon(scene::umbra());
    // Thin edges, like the construction lines of a schoolbook drawing.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x90, 0xFF, 0x90), 0.6));
    const QPolygonF u = scene::umbra();
    p.drawLine(u[0], u[1]);
    p.drawLine(u[2], u[1]);
}

QImage moonShadow()
{
    return shell::supersampled(QSize(135, 59), QSizeF(135, 59), kNavy, 4, [](QPainter& p) {
        p.translate(-scene::kMoonPicture);
        paintShadow(p);
        paintMoon(p);
    });
}

} // namespace art::rebours
