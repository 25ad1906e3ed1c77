// The title picture of the main window: the program's name in embossed gold
// letters over a starfield, with the sun in one corner and three planets.
// The planets sit under the window's tooltip areas, so their places are fixed.
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace art::shell {
namespace {

// Layout units of the picture; paintLetters divides device rows by scale() to get back to them.
constexpr int kWidth = 402;
constexpr int kHeight = 220;
// The sun sits just beyond the top right corner; every planet is lit from it.
const QPointF kSun(404.0, -4.0);

// The top 24 bits of each linear congruential step become a value in [0, 1); range maps that value
// linearly onto [lo, hi).
struct Lcg {
    std::uint32_t state;
    qreal next()
    {
        state = state * 1664525u + 1013904223u;
        return qreal(state >> 8) / qreal(1u << 24);
    }
    qreal range(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }
};

void paintStars(QPainter& p)
{
    // A fixed seed gives the same sky on every run. Every star takes its random numbers in a fixed
    // order, so adding or moving a draw changes every star after it.
    Lcg rng{1999u};
    // A faint band of the galaxy crossing the sky.
    p.save();
    p.translate(200.0, 110.0);
    p.rotate(-24.0);
    // In object mode the gradient spans the ellipse's bounding box; centre 0.5 with radius 0.5
    // makes it fade out exactly at the rim, whatever the 260 x 40 size.
    QRadialGradient band(QPointF(0, 0), 1.0);
    band.setCoordinateMode(QGradient::ObjectMode);
    band.setCenter(0.5, 0.5);
    band.setFocalPoint(0.5, 0.5);
    band.setRadius(0.5);
    band.setColorAt(0.0, QColor(60, 50, 110, 60));
    band.setColorAt(0.6, QColor(40, 30, 90, 25));
    band.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawEllipse(QPointF(0, 0), 260.0, 40.0);
    p.restore();

    // With antialiasing off each star is one crisp pixel instead of a smear over four; it is
    // switched back on before the sparkles.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 520; ++i) {
        // Denser along the band.
        qreal x = rng.range(0, kWidth);
        qreal y = rng.range(0, kHeight);
        // Every third star is moved onto the band. Its x and y above are still drawn, which keeps
        // the random sequence in step. The across offset is three uniforms minus 1.5, times 30:
        // within ±45 but clustered on the centre line. The -24° rotation about (200, 110) matches
        // the band ellipse.
        if (i % 3 == 0) {
            const qreal along = rng.range(-230, 230);
            const qreal across = (rng.next() + rng.next() + rng.next() - 1.5) * 30.0;
            const qreal a = -24.0 * std::numbers::pi / 180.0;
            x = 200.0 + along * std::cos(a) - across * std::sin(a);
            y = 110.0 + along * std::sin(a) + across * std::cos(a);
        }
        // The power 2.6 makes most stars dim: a draw of 0.5 gives b ≈ 0.165 and grey 75. Only
        // draws above about 0.795 pass b > 0.55 and get the four-pixel halo.
        const qreal b = std::pow(rng.next(), 2.6);
        const int v = int(40 + 215 * b);
        const qreal tint = rng.next();
        QColor c(v, v, v);
        // About a fifth of the stars turn bluish, the next 12% warm yellow, and the rest stay
        // grey-white.
        if (tint < 0.2)
            c = QColor(int(v * 0.8), int(v * 0.88), v);
        else if (tint < 0.32)
            c = QColor(v, int(v * 0.92), int(v * 0.75));
        p.setPen(c);
        p.drawPoint(QPointF(x, y));
        if (b > 0.55) {
            // Bright stars bleed into their neighbours.
            QColor halo = c;
            halo.setAlpha(90);
            p.setPen(halo);
            p.drawPoint(QPointF(x + 1, y));
            p.drawPoint(QPointF(x - 1, y));
            p.drawPoint(QPointF(x, y + 1));
            p.drawPoint(QPointF(x, y - 1));
        }
    }
    // A few big sparkling stars.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF sparkles[] = {{120.5, 14.5}, {352.5, 100.5}, {78.5, 110.5}, {230.5, 200.5}, {392.5, 150.5}, {180.5, 8.5}};
    for (const QPointF& s : sparkles) {
        // Each sparkle is a round glow of radius 4, crossed by a horizontal and a vertical stroke
        // 10 long whose gradients fade to transparent at both ends.
        QRadialGradient glow(s, 4.0);
        glow.setColorAt(0.0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.4, QColor(180, 200, 255, 80));
        glow.setColorAt(1.0, QColor(120, 150, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(s, 4.0, 4.0);
        QLinearGradient h(s - QPointF(5, 0), s + QPointF(5, 0));
        h.setColorAt(0.0, QColor(200, 220, 255, 0));
        h.setColorAt(0.5, QColor(255, 255, 255, 220));
        h.setColorAt(1.0, QColor(200, 220, 255, 0));
        p.setPen(QPen(QBrush(h), 0.8));
        p.drawLine(s - QPointF(5, 0), s + QPointF(5, 0));
        QLinearGradient v(s - QPointF(0, 5), s + QPointF(0, 5));
        v.setColorAt(0.0, QColor(200, 220, 255, 0));
        v.setColorAt(0.5, QColor(255, 255, 255, 220));
        v.setColorAt(1.0, QColor(200, 220, 255, 0));
        p.setPen(QPen(QBrush(v), 0.8));
        p.drawLine(s - QPointF(0, 5), s + QPointF(0, 5));
    }
}

void paintSun(QPainter& p)
{
    // The centre (404, -4) lies outside the 402 x 220 picture, so only the lower left of the glow
    // and of the disc shows in the corner.
    QRadialGradient glow(kSun, 130.0);
    glow.setColorAt(0.0, QColor(255, 255, 220, 255));
    glow.setColorAt(0.3, QColor(255, 230, 120, 160));
    glow.setColorAt(0.6, QColor(255, 150, 40, 50));
    glow.setColorAt(1.0, QColor(255, 100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kSun, 130.0, 130.0);

    // The focal point is moved (-8, 8) so the brightest part of the disc faces into the picture.
    QRadialGradient disc(kSun, 42.0, kSun + QPointF(-8, 8));
    disc.setColorAt(0.0, QColor(255, 255, 245));
    disc.setColorAt(0.55, QColor(255, 250, 150));
    disc.setColorAt(0.85, QColor(255, 215, 40));
    disc.setColorAt(1.0, QColor(255, 170, 0));
    p.setBrush(disc);
    p.drawEllipse(kSun, 42.0, 42.0);
}

// Shades a disc as a sphere lit from the sun, over whatever surface was painted in it.
void shadeSphere(QPainter& p, QPointF c, qreal r)
{
    // A unit vector towards the sun. For Mars at (320.5, 192.5): toSun = (83.5, -196.5), length
    // about 213.5, unit (0.39, -0.92). With r 15, the lit point lies 6.75 along it, at about
    // (323.1, 186.3).
    QPointF toSun = kSun - c;
    toSun /= std::hypot(toSun.x(), toSun.y());
    const QPointF lit = c + toSun * r * 0.45;
    // The shadow is centred on the lit point with radius 1.55 r. The near rim is 0.55 r away (stop
    // ≈ 0.35, alpha about 30) and the far rim 1.45 r away (≈ 0.94, nearly opaque), which draws the
    // terminator across the disc.
    QRadialGradient night(lit, r * 1.55, lit);
    night.setColorAt(0.0, QColor(0, 0, 0, 0));
    night.setColorAt(0.35, QColor(0, 0, 0, 30));
    night.setColorAt(0.6, QColor(0, 0, 0, 170));
    night.setColorAt(0.8, QColor(0, 0, 0, 240));
    night.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawEllipse(c, r, r);
    QRadialGradient shine(lit, r * 0.55);
    shine.setColorAt(0.0, QColor(255, 255, 255, 70));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
}

void paintVenus(QPainter& p)
{
    const QPointF c(25.0, 21.0);
    const qreal r = 12.5;
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // The clip trims the cloud arcs, which are wider than the planet; restore removes it before
    // the next planet is drawn.
    p.setClipPath(disc);
    QRadialGradient veil(c + QPointF(3, -3), r * 1.2);
    veil.setColorAt(0.0, QColor(225, 150, 95));
    veil.setColorAt(0.6, QColor(175, 92, 50));
    veil.setColorAt(1.0, QColor(140, 70, 40));
    p.fillPath(disc, veil);
    // A thick, hazy cloud cover with soft swirls.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 180, 120, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 15, c.y() - 8, 26, 12), 200 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() - 8, c.y() - 2, 24, 11), 20 * 16, 140 * 16);
    p.setPen(QPen(QColor(110, 50, 30, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 12, c.y() - 3, 22, 10), 190 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() - 6, c.y() - 12, 20, 9), 200 * 16, 110 * 16);
    shadeSphere(p, c, r);
    p.restore();
}

void paintEarth(QPainter& p)
{
    const QPointF c(36.5, 168.5);
    const qreal r = 17.0;
    // A thin blue atmosphere around the disc.
    QRadialGradient air(c, r + 3.0);
    air.setColorAt(0.8, QColor(90, 160, 255, 120));
    air.setColorAt(1.0, QColor(60, 120, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(air);
    p.drawEllipse(c, r + 3.0, r + 3.0);

    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setClipPath(disc);
    QRadialGradient sea(c + QPointF(4, -4), r * 1.3);
    sea.setColorAt(0.0, QColor(40, 110, 230));
    sea.setColorAt(1.0, QColor(10, 40, 140));
    p.fillPath(disc, sea);

    // Europe and Africa, seen from above the Atlantic.
    auto land = [&](std::initializer_list<QPointF> pts) {
        QPainterPath path;
        bool first = true;
        QPointF prev;
        for (QPointF q : pts) {
            const QPointF at = c + q * r;
            if (first) {
                path.moveTo(at);
                first = false;
            } else {
                path.quadTo(prev, (prev + at) / 2.0);
            }
            prev = at;
        }
        path.closeSubpath();
        return path;
    };
    const QPainterPath africa = land({{0.05, -0.15}, {0.35, -0.2}, {0.55, -0.05}, {0.6, 0.1}, {0.5, 0.3},
                                      {0.45, 0.55}, {0.3, 0.8}, {0.2, 0.75}, {0.12, 0.45}, {0.0, 0.25},
                                      {-0.15, 0.05}, {-0.1, -0.1}, {0.05, -0.15}});
    const QPainterPath europe = land({{-0.05, -0.35}, {0.1, -0.55}, {0.3, -0.65}, {0.6, -0.6}, {0.75, -0.45},
                                      {0.55, -0.35}, {0.35, -0.4}, {0.2, -0.28}, {-0.05, -0.35}});
    const QPainterPath america = land({{-0.95, -0.5}, {-0.7, -0.6}, {-0.55, -0.4}, {-0.6, -0.15}, {-0.75, 0.0},
                                       {-0.65, 0.2}, {-0.55, 0.5}, {-0.75, 0.75}, {-1.0, 0.5}, {-0.95, -0.5}});
    // A vertical gradient over the disc: green at the top, tan around 0.45 for a dry belt, green
    // again lower down.
    QLinearGradient ground(c + QPointF(0, -r), c + QPointF(0, r));
    ground.setColorAt(0.0, QColor(70, 150, 60));
    ground.setColorAt(0.45, QColor(190, 160, 80));
    ground.setColorAt(0.7, QColor(60, 140, 50));
    ground.setColorAt(1.0, QColor(90, 150, 70));
    p.setBrush(ground);
    for (const QPainterPath& a : {africa, europe, america})
        p.drawPath(a);
    // Clouds.
    p.setBrush(Qt::NoBrush);
    const struct {
        qreal x, y, w, h;
        int start, span;
        qreal width;
        int alpha;
    } wisps[] = {
        {-13, -15, 16, 7, 200, 110, 1.3, 190}, {0, -14, 12, 5, 190, 130, 1.0, 150}, {-6, -1, 14, 6, 30, 110, 1.2, 170},
        {4, 3, 12, 6, 200, 120, 1.0, 140},     {-15, 5, 13, 6, 210, 100, 1.2, 160}, {-3, 9, 14, 5, 20, 120, 1.1, 150},
        {6, -8, 10, 5, 210, 120, 0.9, 130},
    };
    for (const auto& wsp : wisps) {
        p.setPen(QPen(QColor(255, 255, 255, wsp.alpha), wsp.width, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree, hence the * 16 on the start and span from the
        // table.
        p.drawArc(QRectF(c.x() + wsp.x, c.y() + wsp.y, wsp.w, wsp.h), wsp.start * 16, wsp.span * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Two white ellipses on the top and bottom edges of the disc act as polar ice.
    p.drawEllipse(QPointF(c.x(), c.y() - r + 1.0), 8.0, 2.2);
    p.drawEllipse(QPointF(c.x(), c.y() + r - 0.8), 7.0, 1.8);
    shadeSphere(p, c, r);
    p.restore();
}

void paintMars(QPainter& p)
{
    const QPointF c(320.5, 192.5);
    const qreal r = 15.0;
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setClipPath(disc);
    p.fillPath(disc, QColor(205, 95, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 50, 30, 170));
    p.drawEllipse(QPointF(c.x() - 5, c.y() + 1), 6.0, 3.0);
    p.drawEllipse(QPointF(c.x() + 4, c.y() + 5), 5.0, 2.0);
    p.drawEllipse(QPointF(c.x() + 1, c.y() - 5), 3.0, 1.6);
    p.setBrush(QColor(235, 150, 90, 150));
    p.drawEllipse(QPointF(c.x() + 5, c.y() - 2), 4.0, 2.5);
    p.setBrush(QColor(255, 250, 245, 230));
    p.drawEllipse(QPointF(c.x(), c.y() - r + 1.0), 6.0, 2.6);
    shadeSphere(p, c, r);
    p.restore();
}

// Separable box blur, run three times to approach a Gaussian.
std::vector<float> blurred(std::vector<float> v, int w, int h, int radius)
{
    // Each pass blurs rows from v into tmp, then columns from tmp back into v. A running sum over
    // 2·radius+1 samples moves one pixel at a time: it adds the sample that enters and drops the
    // one that leaves. Indices are clamped, so the edge values repeat. With radius 3 each output
    // is the mean of 7 samples. v must hold w*h values.
    std::vector<float> tmp(v.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += v[size_t(y * w + std::clamp(x, 0, w - 1))];
            for (int x = 0; x < w; ++x) {
                tmp[size_t(y * w + x)] = sum / float(2 * radius + 1);
                sum += v[size_t(y * w + std::min(x + radius + 1, w - 1))] - v[size_t(y * w + std::max(x - radius, 0))];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += tmp[size_t(std::clamp(y, 0, h - 1) * w + x)];
            for (int y = 0; y < h; ++y) {
                v[size_t(y * w + x)] = sum / float(2 * radius + 1);
                sum += tmp[size_t(std::min(y + radius + 1, h - 1) * w + x)] - tmp[size_t(std::max(y - radius, 0) * w + x)];
            }
        }
    }
    return v;
}

// Per device pixel, like the maps below: the letters are worked on at the
// resolution they are drawn at.
std::vector<float> coverage(const QPainterPath& path, QPointF offset = {})
{
    // This is the same blank size as the picture's canvas, so the mask has the image's pixel
    // dimensions and lines up index for index with what blend reads. Each value is alpha / 255, in
    // [0, 1].
    QImage mask = blank(QSize(kWidth, kHeight));
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        smooth(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path.translated(offset));
    }
    const int w = mask.width(), h = mask.height();
    std::vector<float> a(size_t(w * h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            a[size_t(y * w + x)] = float(qAlpha(line[x])) / 255.0f;
    }
    return a;
}

QPainterPath titleLetters()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("Lumivex"));
    // The raw text box sets the stretch: width to exactly 344, height to 100, centred on (201,
    // 86). The letters therefore span x 29 to 373 and y 36 to 136, whatever the font metrics.
    const QRectF box = path.boundingRect();
    // Tall letters: stretched upright to fill the space above the credits.
    const qreal sx = 344.0 / box.width();
    const qreal sy = 100.0 / box.height();
    QTransform t;
    t.translate(201.0, 86.0);
    t.scale(sx, sy);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

// Composites `colour` over the image with per-pixel coverage.
void blend(QImage& img, const std::vector<float>& alpha, auto colourAt)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const float a = alpha[size_t(y * img.width() + x)];
            // Pixels with almost no coverage are skipped, so colourAt, and with it the bevel
            // maths, runs only on or near the letters. Every pixel that is written becomes opaque
            // through qRgb.
            if (a <= 0.002f)
                continue;
            const QColor c = colourAt(x, y);
            const QRgb under = line[x];
            auto mix = [a](int top, int bottom) { return int(std::lround(top * a + bottom * (1.0f - a))); };
            line[x] = qRgb(mix(c.red(), qRed(under)), mix(c.green(), qGreen(under)), mix(c.blue(), qBlue(under)));
        }
    }
}

void paintLetters(QImage& img)
{
    const QPainterPath letters = titleLetters();
    const int s = scale();
    const int w = img.width(), h = img.height();
    const std::vector<float> face = coverage(letters);

    // A warm glow keeps the dark edges of the letters apart from the black sky.
    std::vector<float> glow = blurred(coverage(letters, QPointF(2, 2)), w, h, 3 * s);
    for (float& g : glow)
        g = std::min(1.0f, g * 1.4f) * 0.55f;
    blend(img, glow, [](int, int) { return QColor(255, 120, 20); });

    // Depth: the letters are cut out of a thick gold block.
    for (int d = 6; d >= 1; --d) {
        const std::vector<float> side = coverage(letters, QPointF(d * 0.7, d));
        const int shade = 70 + (6 - d) * 10;
        blend(img, side, [shade](int, int) { return QColor(shade + 60, shade, 0); });
    }

    // The face: a chisel-edged bevel lit from the upper left.
    const std::vector<float> height = blurred(face, w, h, 2 * s);
    const float lx = -0.55f, ly = -0.65f, lz = 0.52f;
    // The half vector lies between the light and a viewer looking straight down the z axis; hn
    // normalises it. The light vector itself has length about 0.998.
    const float hx = lx, hy = ly, hz = lz + 1.0f;
    const float hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    blend(img, face, [&](int x, int y) {
        auto H = [&](int xx, int yy) {
            return height[size_t(std::clamp(yy, 0, h - 1) * w + std::clamp(xx, 0, w - 1))];
        };
        // Central differences, scaled by 6·s so the slope does not flatten at higher pixel
        // densities; the normal is (-dx, -dy, 1) normalised.
        const float dx = (H(x + 1, y) - H(x - 1, y)) * 6.0f * float(s);
        const float dy = (H(x, y + 1) - H(x, y - 1)) * 6.0f * float(s);
        const float nl = std::sqrt(dx * dx + dy * dy + 1.0f);
        const float nx = -dx / nl, ny = -dy / nl, nz = 1.0f / nl;
        const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        const float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hn), 40.0f);
        // Gold from pale at the top to deep orange at the foot of the letters.
        const float t = std::clamp((float(y) / float(s) - 36.0f) / 100.0f, 0.0f, 1.0f);
        const float br = 255.0f, bg = 250.0f - 110.0f * t, bb = 120.0f * (1.0f - t) * (1.0f - t);
        // On the flat middle of a letter the normal is (0, 0, 1): diffuse is 0.52, k ≈ 0.95 and
        // specular (1.52 / 1.742)^40 ≈ 0.004, so the top row comes out about (243, 238, 114).
        // Slopes facing the light reach k ≈ 1.6 plus the highlight; those facing away drop towards
        // 0.25.
        const float k = 0.25f + 1.35f * diffuse;
        auto ch = [&](float base) { return std::clamp(int(base * k + 255.0f * specular * 0.9f), 0, 255); };
        return QColor(ch(br), ch(bg), ch(bb));
    });
}

} // namespace

QImage titlePicture()
{
    QImage img = canvas(kWidth, kHeight, Qt::black);
    {
        // The painter lives in this inner block, so it is gone before paintLetters writes pixels
        // through scanLine; the calls paint from back to front.
        QPainter p(&img);
        smooth(p);
        paintStars(p);
        paintSun(p);
        paintVenus(p);
        paintEarth(p);
        paintMars(p);
    }
    // The letters are composited last, pixel by pixel, over everything painted above.
    paintLetters(img);
    return img;
}

} // namespace art::shell
