// The Earth seen from space, Europe and Africa turned to the Sun on the left,
// with the tip of the Moon's shadow falling on northern France.
#include "resources/art/rebours_pictures.h"
#include "resources/art/rebours_scene.h"
#include "resources/art/shell_paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace art::rebours {
namespace {

// A point in degrees, with east longitude and north latitude positive.
struct LonLat {
    double lon, lat;
};

// Coastlines coarse enough for a disc a hundred pixels wide, in degrees.
const std::vector<LonLat> kAfrica = {
    {-17, 21}, {-16, 12}, {-12, 8}, {-8, 4.5}, {0, 5.5}, {5, 5}, {9, 4}, {10, -1}, {13, -6}, {12, -17},
    {15, -27}, {19, -35}, {26, -34}, {33, -26}, {35, -19}, {40, -11}, {40, -3}, {44, 2}, {51, 11}, {43, 12},
    {39, 17}, {35, 27}, {32, 31}, {20, 31}, {19, 30.5}, {11, 33}, {10, 37}, {-2, 35}, {-6, 36}, {-10, 30},
    {-17, 21},
};
// Drawn only where it falls inside Africa's coast, so its edge may run out over the sea.
const std::vector<LonLat> kSahara = {
    {-16, 20}, {-10, 28}, {0, 31}, {10, 32}, {20, 31}, {32, 30}, {36, 26}, {38, 18}, {30, 14}, {15, 14},
    {0, 15}, {-16, 17},
};
const std::vector<LonLat> kEurope = {
    {-9, 37}, {-9, 43}, {-2, 43.4}, {-1.5, 46}, {-4.6, 48.3}, {-1.6, 48.7}, {-1.4, 49.7}, {1.5, 50.2},
    {2.5, 51.1}, {4, 51.8}, {8, 53.6}, {8.7, 55.5}, {10, 57.6}, {10.5, 54.5}, {14, 54}, {19, 54.4}, {21, 55},
    {21.5, 57.5}, {24, 57.5}, {23.5, 59.5}, {30, 60}, {40, 64}, {45, 68}, {60, 69}, {70, 70}, {75, 45},
    {60, 42}, {54, 37}, {50, 37}, {48, 30}, {44, 31}, {42, 37}, {36, 36.5}, {30, 36.3}, {27, 37}, {26, 40},
    {24, 38}, {22, 36.5}, {21, 38}, {19.5, 40}, {19, 42}, {16, 43.5}, {13.5, 45.5}, {12.3, 45.3},
    {12.5, 44}, {16, 41}, {18.5, 40}, {16, 38}, {15.7, 40}, {12, 42}, {10.5, 43}, {9, 44.4}, {7.5, 43.8},
    {4, 43.5}, {3, 42.5}, {3, 41.9}, {0.5, 40.5}, {-0.3, 39.4}, {0, 38.7}, {-2, 36.7}, {-5.5, 36},
    {-6.3, 36.8}, {-7.5, 37.2}, {-9, 37},
};
const std::vector<LonLat> kScandinavia = {
    {5, 58}, {8, 58}, {11, 59}, {12, 56}, {16, 56}, {19, 60}, {17, 62}, {21, 65}, {25, 65}, {24, 60},
    {29, 60}, {30, 70}, {25, 71}, {15, 69}, {10, 64}, {5, 62}, {5, 58},
};
const std::vector<LonLat> kArabia = {
    {35, 28}, {39, 21}, {43, 13}, {45, 12.5}, {52, 15.5}, {56, 18}, {59, 22.5}, {56.5, 25.5}, {51.5, 24},
    {48, 29.5}, {44, 31}, {36, 32}, {35, 28},
};
const std::vector<LonLat> kBritain = {
    {-5.7, 50}, {1.4, 51.2}, {1.7, 52.7}, {0, 53.5}, {-1.5, 55}, {-2, 56}, {-3, 58.6}, {-5, 58.6},
    {-6.2, 56.5}, {-5, 55}, {-3, 54.5}, {-4.5, 53.3}, {-5, 52}, {-3, 51.4}, {-5.7, 50},
};
const std::vector<LonLat> kIreland = {{-10, 51.5}, {-6, 52}, {-6, 54}, {-7.5, 55.3}, {-10, 54.3}, {-10, 51.5}};
const std::vector<LonLat> kIceland = {
    {-24, 65}, {-22, 66.5}, {-15, 66.5}, {-13.5, 65}, {-18, 63.4}, {-22.5, 63.8}, {-24, 65},
};
// Drawn as ice, with no outline pen, apart from the other land.
const std::vector<LonLat> kGreenland = {
    {-45, 60}, {-42, 62}, {-22, 70}, {-20, 80}, {-60, 82}, {-70, 78}, {-55, 70}, {-52, 65}, {-45, 60},
};
const std::vector<LonLat> kSouthAmerica = {
    {-35, -5}, {-40, -3}, {-50, 0}, {-52, 5}, {-60, 8}, {-62, 10}, {-72, 12}, {-77, 8}, {-80, 0}, {-81, -6},
    {-75, -15}, {-70, -18}, {-70, -30}, {-73, -40}, {-70, -52}, {-65, -55}, {-62, -40}, {-57, -35},
    {-48, -26}, {-41, -22}, {-39, -15}, {-35, -8}, {-35, -5},
};
const std::vector<LonLat> kMadagascar = {{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -17}, {44, -25}};

// The globe turned to show western Europe a little above the centre.
constexpr double kCentreLon = 5;
// The point (5°, 28°) lands on the disc's centre.
constexpr double kCentreLat = 28;

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Orthographic view; points on the far side are pushed onto the limb.
QPointF project(LonLat g)
{
    // x and y are orthographic coordinates on a unit globe; facing is the cosine of the angle from
    // the view centre, negative on the far hemisphere. The north pole, for instance, gives x 0 and
    // y cos 28° ≈ 0.88, drawn 0.88 radius above the centre because screen y runs down.
    const double lon = rad(g.lon - kCentreLon);
    const double lat = rad(g.lat);
    const double lat0 = rad(kCentreLat);
    double x = std::cos(lat) * std::sin(lon);
    double y = std::cos(lat0) * std::sin(lat) - std::sin(lat0) * std::cos(lat) * std::cos(lon);
    const double facing = std::sin(lat0) * std::sin(lat) + std::cos(lat0) * std::cos(lat) * std::cos(lon);
    // Far points are scaled onto the unit circle, so a coast running round the back hugs the limb
    // instead of folding over the face. Southern South America at (−70°, −52°) has facing ≈ −0.23
    // and is moved out to the rim. At the exact antipode r is 0 and the point stays at the centre.
    if (facing < 0) {
        const double r = std::hypot(x, y);
        if (r > 0) {
            x /= r;
            y /= r;
        }
    }
    return scene::kEarthCentre + QPointF(x, -y) * scene::kEarthRadius;
}

QPainterPath outline(std::span<const LonLat> coast)
{
    QPainterPath path;
    constexpr int kSteps = 4;   // great-circle edges bend on the globe
    // Each edge is cut into four steps interpolated in degrees, and each step is projected, so
    // edges curve with the globe. The final point of a list is never projected: closeSubpath draws
    // straight from three quarters along the last edge back to the first point, so a list whose
    // last point repeats its first closes on its own outline. Fewer than two points give an empty
    // path.
    for (std::size_t i = 0; i + 1 < coast.size(); ++i) {
        for (int k = 0; k < kSteps; ++k) {
            const double t = double(k) / kSteps;
            const LonLat g{coast[i].lon + (coast[i + 1].lon - coast[i].lon) * t,
                           coast[i].lat + (coast[i + 1].lat - coast[i].lat) * t};
            if (i == 0 && k == 0)
                path.moveTo(project(g));
            else
                path.lineTo(project(g));
        }
    }
    path.closeSubpath();
    return path;
}

// Layers in order: air glow and sea, then, clipped to the disc, land, ice, deserts and clouds, and
// last the night shading and sheen, which darken or light everything beneath them.
void paintGlobe(QPainter& p)
{
    using namespace scene;
    const QRectF disc(kEarthCentre.x() - kEarthRadius, kEarthCentre.y() - kEarthRadius, 2 * kEarthRadius,
                      2 * kEarthRadius);
    // A thin glow of air around the lit limb.
    QRadialGradient air(kEarthCentre, kEarthRadius + 4);
    // The glow starts at 90% of radius R + 4 and fades out at R + 4; the sea drawn next covers its
    // inner part, leaving a ring just outside the disc.
    air.setColorAt(0.90, QColor(0x60, 0xA0, 0xFF, 0xA0));
    air.setColorAt(1.0, QColor(0x60, 0xA0, 0xFF, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(air);
    p.drawEllipse(kEarthCentre, kEarthRadius + 4, kEarthRadius + 4);

    // Gradient centre moved up and left, so the sea is lightest towards the Sun and darkest on the
    // lower-right rim.
    QRadialGradient sea(kEarthCentre + QPointF(-18, -16), kEarthRadius * 1.5);
    sea.setColorAt(0.0, QColor(0x30, 0x70, 0xD0));
    sea.setColorAt(0.7, QColor(0x10, 0x40, 0xA0));
    sea.setColorAt(1.0, QColor(0x08, 0x20, 0x60));
    p.setBrush(sea);
    p.drawEllipse(disc);

    p.save();
    QPainterPath clip;
    clip.addEllipse(disc);
    p.setClipPath(clip);
    const QColor green(0x3C, 0x80, 0x30);
    p.setPen(QPen(QColor(0x20, 0x50, 0x18), 0.4));
    p.setBrush(green);
    for (const auto* land : {&kAfrica, &kEurope, &kScandinavia, &kBritain, &kIreland, &kIceland,
                             &kSouthAmerica, &kMadagascar})
        p.drawPath(outline(*land));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xD8, 0xE8));
    p.drawPath(outline(kGreenland));
    // Deserts in sand, kept inside the coast of Africa.
    p.save();
    // Intersecting with the disc clip keeps the sand inside both Africa and the disc; the restore
    // below brings back the disc clip alone.
    p.setClipPath(outline(kAfrica), Qt::IntersectClip);
    p.setBrush(QColor(0xC8, 0xA8, 0x60));
    p.drawPath(outline(kSahara));
    p.restore();
    p.setPen(QPen(QColor(0x90, 0x70, 0x30), 0.4));
    p.setBrush(QColor(0xC8, 0xA8, 0x60));
    p.drawPath(outline(kArabia));

    // Clouds: soft streaks, fixed places.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x58));
    // w and h are in pixels and angle in degrees, turned around the projected position.
    struct Streak { LonLat at; double w, h, angle; };
    const Streak streaks[] = {
        {{-30, 45}, 16, 4, -20}, {{-20, 55}, 12, 3, -10}, {{-40, 10}, 14, 3, 10}, {{10, 2}, 22, 3, 0},
        {{-25, -20}, 12, 3, 20}, {{20, -45}, 24, 4, -5}, {{-5, -40}, 14, 3, 8},
    };
    for (const Streak& s : streaks) {
        p.save();
        p.translate(project(s.at));
        p.rotate(s.angle);
        p.drawEllipse(QPointF(0, 0), s.w / 2, s.h / 2);
        p.restore();
    }
    // The Sun lies to the left: night falls across the right-hand side.
    QLinearGradient night(kEarthCentre.x() - 6, 0, kEarthCentre.x() + kEarthRadius, 0);
    night.setColorAt(0.0, QColor(0, 0, 0x10, 0));
    night.setColorAt(0.5, QColor(0, 0, 0x10, 0xC8));
    night.setColorAt(1.0, QColor(0, 0, 0x10, 0xF0));
    p.setBrush(night);
    p.drawRect(disc);
    // A dim sheen where the Sun is reflected.
    QRadialGradient sheen(kEarthCentre + QPointF(-26, -10), 18);
    sheen.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 0x50));
    sheen.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 0x00));
    p.setBrush(sheen);
    p.drawRect(disc);
    // Drops the disc clip, so the shadow drawn afterwards is not confined to the globe.
    p.restore();
}

} // namespace

QImage earth()
{
    return shell::supersampled(QSize(120, 122), QSizeF(120, 122), kNavy, 4, [](QPainter& p) {
        // The drawing code works in scene coordinates shared through rebours_scene; this shift
        // puts kEarthPicture at the picture's top-left.
        p.translate(-scene::kEarthPicture);
        paintGlobe(p);
        // The same cones the Moon's picture holds: here they arrive, and the
        // umbra leaves a small dark spot where it touches the ground.
        paintShadow(p);
        // The umbra's second point places the dark spot. The clip set below confines only this
        // spot to the disc, since paintShadow was drawn before it.
        const QPointF spot = scene::umbra()[1];
        QRadialGradient dark(spot, 7);
        dark.setColorAt(0.0, QColor(0, 0, 0, 0xE0));
        dark.setColorAt(0.35, QColor(0, 0, 0, 0x90));
        dark.setColorAt(1.0, QColor(0, 0, 0, 0));
        QPainterPath ground;
        ground.addEllipse(scene::kEarthCentre, scene::kEarthRadius, scene::kEarthRadius);
        p.setClipPath(ground);
        p.setPen(Qt::NoPen);
        p.setBrush(dark);
        p.drawEllipse(spot, 7, 7);
    });
}

} // namespace art::rebours
