// The little close box of the lab window, drawn pixel by pixel like the
// caption buttons of the period: two-pixel bevel and a bitmap cross.
#include "resources/art/bevel.h"
#include "resources/art/canvas.h"
#include "resources/art/lorentz_pictures.h"

#include <QPainter>
#include <array>

namespace art::lorentz {
namespace {

constexpr QSize kSize(16, 14);

// The cross is a bitmap, not a stroked line: at this size only the
// hand-placed pixels stay sharp and symmetric.
constexpr std::array<const char*, 7> kCross = {
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
};

QImage button(bool pressed)
{
    QImage img = blank(kSize);
    img.fill(kFace);
    QPainter p(&img);
    if (pressed)
        pressedEdge(p, QRect(QPoint(0, 0), kSize));
    else
        raisedEdge(p, QRect(QPoint(0, 0), kSize));
    const int shift = pressed ? 1 : 0;
    const QPoint origin(4 + shift, 3 + shift);
    for (int y = 0; y < int(kCross.size()); ++y)
        for (int x = 0; kCross[std::size_t(y)][x] != '\0'; ++x)
            if (kCross[std::size_t(y)][x] == '#')
                p.fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)), Qt::black);
    return img;
}

} // namespace

QImage closeRaised() { return button(false); }
QImage closePressed() { return button(true); }

} // namespace art::lorentz
