// The two-click experiment's pictures: the small globe turned towards Europe
// and Africa, the big green arrow that leads the eye to "ReClick", and the
// pointing hand shown over the globe.
#include "resources/art/experiments_pictures.h"
#include "resources/art/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <initializer_list>

namespace art::experiments {
namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);

struct LonLat {
    double lon, lat;
};

// Orthographic view of the Earth from above 15 E, 22 N. Points on the far
// side are pulled onto the rim, which is enough for coasts near the limb.
class Ortho {
public:
    Ortho(QPointF centre, double radius) : c_(centre), r_(radius) {}

    QPointF operator()(LonLat g) const
    {
        const double lon = qDegreesToRadians(g.lon - kLon0);
        const double lat = qDegreesToRadians(g.lat);
        const double lat0 = qDegreesToRadians(kLat0);
        double x = std::cos(lat) * std::sin(lon);
        double y = std::cos(lat0) * std::sin(lat) - std::sin(lat0) * std::cos(lat) * std::cos(lon);
        const double front = std::sin(lat0) * std::sin(lat) + std::cos(lat0) * std::cos(lat) * std::cos(lon);
        if (front < 0) {
            const double n = std::hypot(x, y);
            if (n > 0) {
                x /= n;
                y /= n;
            }
        }
        return {c_.x() + x * r_, c_.y() - y * r_};
    }

    QPolygonF polygon(std::initializer_list<LonLat> coast) const
    {
        QPolygonF out;
        for (const LonLat& g : coast)
            out << (*this)(g);
        return out;
    }

private:
    static constexpr double kLon0 = 15.0;
    static constexpr double kLat0 = 22.0;
    QPointF c_;
    double r_;
};

void land(QPainter& p, const Ortho& o)
{
    const QColor green(0x3A, 0x9A, 0x30);
    p.setPen(QPen(QColor(0x1C, 0x5A, 0x18), 0.35));
    p.setBrush(green);
    // Africa.
    p.drawPolygon(o.polygon({{-17, 15}, {-16, 21}, {-13, 27.5}, {-9.8, 30}, {-6, 35.8}, {0, 35.8}, {10, 37},
                             {11, 33}, {20, 31}, {25, 31.5}, {32, 31.2}, {34, 28}, {35, 24}, {38, 18}, {43, 12},
                             {51, 11.8}, {49, 6}, {42, -1}, {40, -10}, {40.5, -15}, {35, -24}, {32.5, -29},
                             {28, -33}, {20, -34.8}, {18, -32}, {15, -27}, {12, -18}, {13.5, -12}, {12, -5},
                             {9, -1}, {9.5, 4}, {6, 4.4}, {1, 6}, {-4, 5.2}, {-7.5, 4.4}, {-12, 7.5},
                             {-15, 11}}));
    p.drawPolygon(o.polygon({{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -17}}));
    // Europe and Asia down to India and Arabia.
    p.drawPolygon(o.polygon({{-9, 37}, {-9, 43.5}, {-1.5, 43.5}, {-1, 46}, {-4.5, 48.3}, {-1.5, 49.5},
                             {2, 51}, {4.5, 52.5}, {8, 53.5}, {8.5, 57}, {10.5, 57.7}, {10.5, 55},
                             {14, 54}, {19, 54.4}, {21.5, 57.5}, {24, 58.5}, {22.5, 59.5}, {30, 60},
                             {21.5, 61}, {21.5, 63}, {25, 65}, {22, 65.8}, {18, 63}, {17, 61},
                             {18.5, 60}, {16.5, 57}, {12.5, 56.3}, {11.5, 58.5}, {8, 58}, {5.5, 58.5},
                             {5, 61}, {11, 64.5}, {14, 67.5}, {17, 69}, {23, 70.7}, {28, 71}, {32, 70},
                             {41, 67}, {55, 68.5}, {70, 72}, {100, 75}, {120, 60}, {110, 20}, {90, 22},
                             {80, 15}, {77, 8}, {73, 20}, {66, 25}, {57, 25}, {56, 26.5}, {50, 30},
                             {48, 29.5}, {51, 24}, {56, 24.5}, {59, 22}, {55, 17}, {52, 16}, {45, 13},
                             {43, 13}, {39, 21}, {35, 28}, {34, 28}, {34.5, 31.5}, {35, 33},
                             {36, 36.5}, {30, 36.5}, {27, 37}, {26, 40}, {23, 40}, {22, 37}, {21, 39},
                             {19.5, 41.5}, {14, 45.6}, {12.5, 44}, {16, 41}, {18.5, 40.2}, {16, 38},
                             {15.5, 40}, {12, 42}, {10, 44}, {7, 43.7}, {3, 43}, {0, 40}, {-0.5, 38},
                             {-2, 36.7}, {-5.6, 36}, {-7, 37}}));
    // The British Isles.
    p.drawPolygon(o.polygon({{-5.5, 50}, {1.5, 51}, {1.7, 52.8}, {0, 53.5}, {-3, 56}, {-2, 57.6},
                             {-3.5, 58.6}, {-5, 58.6}, {-6, 56.5}, {-5, 55}, {-3, 54.5}, {-4.5, 53.3},
                             {-5, 51.6}}));
    p.drawPolygon(o.polygon({{-10, 51.5}, {-6, 52}, {-6, 54}, {-8, 55.2}, {-10, 54}}));

    // The deserts, ochre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xB8, 0x68));
    p.drawPolygon(o.polygon({{-14, 18}, {-12, 26}, {-6, 30.5}, {10, 31.5}, {20, 29.5}, {31, 29}, {33, 22},
                             {32, 17}, {22, 15.5}, {10, 16.5}, {0, 16}}));
    p.drawPolygon(o.polygon({{37, 28}, {41, 21}, {46, 17}, {53, 18}, {55, 22}, {49, 26}, {44, 30}}));

    // Seas inside the land.
    p.setBrush(QColor(0x20, 0x50, 0xB0));
    p.drawPolygon(o.polygon({{28, 41}, {28, 44}, {30, 46}, {34, 46}, {38, 47}, {41, 42}, {36, 41.5}}));
    p.drawPolygon(o.polygon({{47, 44}, {50, 47}, {53, 46}, {53, 40}, {54, 37}, {50, 37}, {49, 40}}));
}

// The hand's outline in pixel corners, fingertip at the top of the index.
QPolygon handOutline()
{
    return QPolygon({
        QPoint(10, 16), QPoint(10, 7), QPoint(11, 5), QPoint(13, 5), QPoint(14, 7), QPoint(14, 12),
        QPoint(15, 11), QPoint(16, 11), QPoint(17, 12), QPoint(18, 12), QPoint(19, 12), QPoint(20, 13),
        QPoint(21, 13), QPoint(22, 13), QPoint(23, 14), QPoint(23, 22), QPoint(21, 25), QPoint(21, 28),
        QPoint(11, 28), QPoint(11, 25), QPoint(5, 19), QPoint(4, 17), QPoint(5, 15), QPoint(7, 15),
    });
}

} // namespace

QImage globe()
{
    QImage img = blank(QSize(48, 47));
    img.fill(kFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(23.5, 23.0);
    const double radius = 21.5;

    // A soft shadow on the face below the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawEllipse(centre + QPointF(1.5, 1.5), radius, radius);

    QRadialGradient sea(centre, radius, centre + QPointF(-7, -8));
    sea.setColorAt(0.0, QColor(0x50, 0x90, 0xF0));
    sea.setColorAt(0.8, QColor(0x18, 0x48, 0xB8));
    sea.setColorAt(1.0, QColor(0x08, 0x20, 0x70));
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);

    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.setClipPath(disc);
    land(p, Ortho(centre, radius));

    // Night towards the rim, daylight at the upper left.
    QRadialGradient light(centre + QPointF(-7, -8), radius * 1.7);
    light.setColorAt(0.0, QColor(255, 255, 255, 0x50));
    light.setColorAt(0.35, QColor(255, 255, 255, 0x00));
    light.setColorAt(0.75, QColor(0, 0, 0, 0x20));
    light.setColorAt(1.0, QColor(0, 0, 0, 0x90));
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x10, 0x50), 0.8));
    p.drawEllipse(centre, radius, radius);
    return img;
}

QImage arrow()
{
    // Sixteen colours: flat fills, hard edges.
    QImage img = blank(QSize(140, 140));
    img.fill(kFace);
    QPainter p(&img);

    // A thick band on a quarter ellipse, from the upper left round to the
    // lower right, ending in a head that points down and to the right. It
    // starts low enough to leave the instructions above it readable.
    const QPointF centre(-5.0, 150.0);
    const double rx = 123.0, ry = 78.0, half = 12.0;
    const double from = 84.0, to = 32.0;   // parametric degrees, counter-clockwise
    auto point = [&](double deg, double offset) {
        const double t = qDegreesToRadians(deg);
        // Outward normal of the middle line at t, screen y downwards.
        QPointF n(std::cos(t) / rx, -std::sin(t) / ry);
        n /= std::hypot(n.x(), n.y());
        return centre + QPointF(rx * std::cos(t), -ry * std::sin(t)) + n * offset;
    };
    QPolygonF band;
    for (double deg = from; deg >= to; deg -= 2.0)
        band << point(deg, half);
    const double t = qDegreesToRadians(to);
    QPointF along(rx * std::sin(t), ry * std::cos(t));   // direction of travel
    along /= std::hypot(along.x(), along.y());
    band << point(to, half + 13) << point(to, 0) + along * 30 << point(to, -half - 13);
    for (double deg = to; deg <= from; deg += 2.0)
        band << point(deg, -half);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPolygon(band.translated(5, 5));
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1.0));
    p.drawPolygon(band);

    // Light along the outer edge of the band.
    QPolygonF lit;
    for (double deg = from - 1; deg >= to + 3; deg -= 2.0)
        lit << point(deg, half - 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0xFF, 0x00), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPolyline(lit);
    return img;
}

QImage hand()
{
    QImage img = blank(QSize(32, 32));
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QPolygon outline = handOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    // Creases between the folded fingers and at the cuff.
    p.drawLine(17, 13, 17, 16);
    p.drawLine(20, 14, 20, 17);
    p.drawLine(14, 13, 14, 16);
    p.drawLine(12, 25, 20, 25);
    return img;
}

} // namespace art::experiments
