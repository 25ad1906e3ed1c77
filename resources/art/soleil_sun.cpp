// The Sun at the eclipse's maximum, as each town sees it: the yellow disc with
// the Moon's black disc over it, on the black sky. The Moon is a little larger
// than the Sun, so where it sits almost centred only beads of light remain.
#include "resources/art/soleil_pictures.h"
#include "resources/art/canvas.h"

#include <QColor>
#include <QtMath>
#include <cmath>
#include <functional>

namespace art::soleil {
namespace {

constexpr int kSize = 73;
constexpr double kCentre = kSize / 2.0;
constexpr double kSunRadius = 31.5;
constexpr int kSamples = 6;   // per pixel side: soft edges before the palette

struct Moon {
    double dx, dy;      // offset of its centre from the Sun's
    double radius;
};

// Whether a point of the Sun's disc is kept lit in spite of the Moon: beads,
// breaks. Unset: the Moon alone decides.
using Light = std::function<bool(double x, double y, bool behindMoon)>;

bool inSun(double x, double y)
{
    return std::hypot(x - kCentre, y - kCentre) <= kSunRadius;
}

bool behind(const Moon& m, double x, double y)
{
    return std::hypot(x - kCentre - m.dx, y - kCentre - m.dy) <= m.radius;
}

// Degrees from the right, turning downwards, as the picture's y axis runs.
double angleOf(double x, double y)
{
    double a = qRadiansToDegrees(std::atan2(y - kCentre, x - kCentre));
    return a < 0 ? a + 360.0 : a;
}

QImage eclipsed(const Moon& moon, const Light& light = {})
{
    QImage img = blank(QSize(kSize, kSize), QImage::Format_ARGB32);
    // Samples are taken per device pixel, in the picture's own coordinates.
    const double s = scale();
    for (int py = 0; py < img.height(); ++py) {
        for (int px = 0; px < img.width(); ++px) {
            int lit = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / s;
                    const double y = (py + (sy + 0.5) / kSamples) / s;
                    if (!inSun(x, y))
                        continue;
                    const bool hidden = behind(moon, x, y);
                    if (light ? light(x, y, hidden) : !hidden)
                        ++lit;
                }
            }
            const double f = double(lit) / (kSamples * kSamples);
            const int v = int(std::lround(255.0 * f));
            img.setPixel(px, py, qRgb(v, v, 0));
        }
    }
    return sixteenColours(img);
}

} // namespace

// Corsica and the far south-west: the Moon stands high and a little to the left.
QImage crescentLowerRight() { return eclipsed({-9.0, -21.0, 32.0}); }

// The broad crescents of the south, thinner the nearer the band of totality.
QImage crescentBroadest() { return eclipsed({0.0, -28.0, 32.0}); }
QImage crescentBroad() { return eclipsed({0.0, -21.0, 32.0}); }
QImage crescentMedium() { return eclipsed({0.0, -15.5, 32.0}); }
QImage crescentNarrow() { return eclipsed({0.0, -10.5, 32.0}); }

// Just south of the band: the Moon slides up and to the left.
QImage crescentThin() { return eclipsed({-4.5, -5.0, 32.0}); }

QImage crescentBroken()
{
    const Moon moon{-2.6, -2.9, 32.0};
    // The valleys of the Moon's rim already cut the thin end into beads.
    return eclipsed(moon, [](double x, double y, bool hidden) {
        if (hidden)
            return false;
        const double a = angleOf(x, y);
        return !((a > 112.0 && a < 118.0) || (a > 126.0 && a < 131.0));
    });
}

QImage specks()
{
    // Almost total: the Moon covers the disc, sunlight passes only through a
    // few valleys of its lower right rim.
    const Moon moon{-0.6, -0.7, 32.6};
    struct Bead { double angle, size; };
    static constexpr Bead kBeads[] = {{8.0, 1.7}, {27.0, 2.4}, {41.0, 1.6}, {52.0, 2.6}, {71.0, 1.8}};
    return eclipsed(moon, [](double x, double y, bool hidden) {
        if (!hidden)
            return true;
        for (const Bead& b : kBeads) {
            const double r = kSunRadius - 0.4;
            const double bx = kCentre + r * std::cos(qDegreesToRadians(b.angle));
            const double by = kCentre + r * std::sin(qDegreesToRadians(b.angle));
            if (std::hypot(x - bx, y - by) <= b.size)
                return true;
        }
        return false;
    });
}

// North of the band: the Moon passes below the Sun's centre.
QImage arcTop() { return eclipsed({0.0, 5.5, 32.0}); }

} // namespace art::soleil
