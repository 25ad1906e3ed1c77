// The converter's background: a deep starfield with the window's title set
// in large letters that run from orange at the top to yellow at the foot,
// reduced to sixteen colours like the bitmaps of the time.
#include "resources/art/conv_pictures.h"
#include "resources/art/canvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>

namespace art::conv {
namespace {

constexpr int kWidth = 373;
constexpr int kHeight = 235;

struct Lcg {
    std::uint32_t state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

const QList<QRgb> kPalette = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x3C, 0x3C, 0x48), qRgb(0x80, 0x80, 0x8C), qRgb(0xC0, 0xC0, 0xC8),
    qRgb(0xFF, 0xFF, 0xFF), qRgb(0x14, 0x10, 0x38), qRgb(0x60, 0x6C, 0xA8), qRgb(0xB8, 0xC8, 0xFF),
    qRgb(0x60, 0x08, 0x00), qRgb(0xB0, 0x28, 0x00), qRgb(0xF0, 0x58, 0x00), qRgb(0xFF, 0x88, 0x00),
    qRgb(0xFF, 0xB4, 0x00), qRgb(0xFF, 0xDC, 0x10), qRgb(0xFF, 0xFF, 0x70), qRgb(0xFF, 0xFF, 0xD0),
};

void paintStars(QPainter& p)
{
    Lcg rng{1054u};
    for (int i = 0; i < 520; ++i) {
        int x = int(rng.next() * kWidth);
        int y = int(rng.next() * kHeight);
        // One star in four crowds into a faint band of the galaxy across the sky.
        if (i % 4 == 0) {
            const double along = rng.next() * (kWidth + 60) - 30;
            const double across = (rng.next() + rng.next() + rng.next() - 1.5) * 26.0;
            x = int(along);
            y = int(205 - along * 0.3 + across);
        }
        const double b = std::pow(rng.next(), 3.0);
        const double tint = rng.next();
        const int v = int(70 + 185 * b);
        QColor c(v, v, v);
        if (tint < 0.25)
            c = QColor(int(v * 0.75), int(v * 0.82), v);
        else if (tint < 0.35)
            c = QColor(v, int(v * 0.9), int(v * 0.7));
        p.fillRect(x, y, 1, 1, c);
        if (b > 0.6) {
            QColor halo = c;
            halo.setAlpha(110);
            p.fillRect(x - 1, y, 1, 1, halo);
            p.fillRect(x + 1, y, 1, 1, halo);
            p.fillRect(x, y - 1, 1, 1, halo);
            p.fillRect(x, y + 1, 1, 1, halo);
        }
    }
    // A few bright stars with four long rays.
    const QPoint bright[] = {{28, 78}, {338, 92}, {188, 128}, {300, 218}, {98, 226}, {352, 8}};
    for (const QPoint& s : bright) {
        for (int d = 1; d <= 4; ++d) {
            const QColor ray(200, 215, 255, 230 - d * 50);
            p.fillRect(s.x() - d, s.y(), 1, 1, ray);
            p.fillRect(s.x() + d, s.y(), 1, 1, ray);
            p.fillRect(s.x(), s.y() - d, 1, 1, ray);
            p.fillRect(s.x(), s.y() + d, 1, 1, ray);
        }
        p.fillRect(s.x(), s.y(), 1, 1, Qt::white);
    }
}

void paintTitle(QPainter& p)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(40);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Conversion Sidérale"));
    // Spread across the top, with a margin either side.
    const QRectF box = text.boundingRect();
    const double scale = (kWidth - 24.0) / box.width();
    QTransform t;
    t.translate(12 - box.left() * scale, 8 - box.top() * scale);
    t.scale(scale, scale);
    const QPainterPath title = t.map(text);
    const QRectF at = title.boundingRect();

    p.setRenderHint(QPainter::Antialiasing, true);
    // A soft glow, then a dark-red drop shadow to lift the letters off the sky.
    p.setPen(QPen(QColor(160, 50, 0, 90), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 8, 0));
    p.drawPath(title.translated(2.5, 2.5));

    QLinearGradient fill(at.topLeft(), at.bottomLeft());
    fill.setColorAt(0.0, QColor(240, 88, 0));
    fill.setColorAt(0.45, QColor(255, 160, 0));
    fill.setColorAt(1.0, QColor(255, 250, 120));
    p.setBrush(fill);
    p.setPen(QPen(QColor(120, 24, 0), 0.8));
    p.drawPath(title);
}

} // namespace

QImage starfield()
{
    QImage img = blank(QSize(kWidth, kHeight));
    img.fill(Qt::black);
    {
        QPainter p(&img);
        paintStars(p);
        paintTitle(p);
    }
    return toPalette(img, kPalette);
}

} // namespace art::conv
