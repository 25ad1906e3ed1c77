// The icons of the about box.
#include "resources/art/shell_paint.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>

namespace art::shell {

// Set pixel by pixel rather than painted: the dot helper writes each point at x and at 15 − x, so
// the loops lay out only columns 0 to 6 and the right page appears mirrored in columns 9 to 15.
QImage aboutBook()
{
    // At 16 pixels every dot counts: the book is laid out pixel by pixel,
    // the right half mirroring the left.
    QImage img = canvas(16, 16, kWindowGrey);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), cover = qRgb(0, 0, 128);
    const QRgb print = qRgb(128, 128, 128), bend = qRgb(192, 192, 192), edge = qRgb(160, 160, 160);
    auto dot = [&img](int x, int y, QRgb c) {
        setPicturePixel(img, x, y, c);
        setPicturePixel(img, 15 - x, y, c);
    };
    // Top of each page column (arched), and where the page stack ends below.
    constexpr int top[7] = {0, 3, 2, 2, 2, 3, 4};
    // Index 0 of both tables is never read, since the loop starts at column 1.
    constexpr int bottom[7] = {0, 12, 12, 12, 12, 12, 13};
    // Each column runs black cap, page fill, grey page edge, navy cover, black bottom: for column
    // 1 that is black at y 3, white 4 to 11, edge 12, cover 13, black 14. Column 6 gets the grey
    // bend instead of white, and its bottom of 13 puts its last black dot at y 15, the image's
    // last row.
    for (int x = 1; x <= 6; ++x) {
        dot(x, top[x], black);
        for (int y = top[x] + 1; y < bottom[x]; ++y)
            dot(x, y, x == 6 ? bend : white);
        dot(x, bottom[x], edge);
        dot(x, bottom[x] + 1, cover);
        dot(x, bottom[x] + 2, black);
    }
    // The outer edge of both covers, in columns 0 and 15.
    for (int y = 4; y <= 14; ++y)
        dot(0, y, black);
    // The spine is written directly, since mirroring column 7 lands on column 8 and the two must
    // differ.
    for (int y = 5; y <= 15; ++y) {
        setPicturePixel(img, 7, y, black);
        setPicturePixel(img, 8, y, y < 14 ? qRgb(64, 64, 64) : black);
    }
    // Lines of print on rows 5, 7 and 9, then a shorter last line on row 11.
    for (int y = 5; y <= 9; y += 2)
        for (int x = 2; x <= 5; ++x)
            dot(x, y, print);
    for (int x = 2; x <= 4; ++x)
        dot(x, 11, print);
    return img;
}

// The path holds two ellipses, and a path's default odd-even fill leaves the small one as a hole.
// The gradient's second half repeats its first, so the rainbow shows twice, on opposite sides of
// the disc.
QImage aboutCdrom()
{
    QImage img = canvas(16, 16, kWindowGrey);
    QPainter p(&img);
    smooth(p);
    const QPointF c(7.5, 7.5);
    QPainterPath disc;
    disc.addEllipse(c, 7.0, 7.0);
    disc.addEllipse(c, 1.6, 1.6);

    // Silver, with the rainbow a pressed disc throws back.
    QConicalGradient sheen(c, 45.0);
    sheen.setColorAt(0.00, QColor(235, 235, 240));
    sheen.setColorAt(0.08, QColor(255, 170, 170));
    sheen.setColorAt(0.14, QColor(255, 255, 130));
    sheen.setColorAt(0.20, QColor(140, 255, 160));
    sheen.setColorAt(0.26, QColor(140, 180, 255));
    sheen.setColorAt(0.33, QColor(210, 150, 255));
    sheen.setColorAt(0.42, QColor(175, 175, 185));
    sheen.setColorAt(0.50, QColor(240, 240, 245));
    sheen.setColorAt(0.58, QColor(255, 170, 170));
    sheen.setColorAt(0.64, QColor(255, 255, 130));
    sheen.setColorAt(0.70, QColor(140, 255, 160));
    sheen.setColorAt(0.76, QColor(140, 180, 255));
    sheen.setColorAt(0.83, QColor(210, 150, 255));
    sheen.setColorAt(0.92, QColor(175, 175, 185));
    sheen.setColorAt(1.00, QColor(235, 235, 240));
    p.setBrush(sheen);
    p.setPen(QPen(QColor(64, 64, 64), 1.0));
    p.drawPath(disc);

    // The clear hub around the hole.
    p.setPen(QPen(QColor(150, 150, 155), 0.8));
    p.setBrush(QColor(225, 225, 230, 200));
    p.drawEllipse(c, 3.2, 3.2);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    // The translucent hub also covers the hole, so the hole is painted again in window grey on top
    // of it.
    p.setBrush(kWindowGrey);
    p.drawEllipse(c, 1.4, 1.4);
    return img;
}

// Later strokes cover earlier ones: the handle is built from an offset shadow, a dark outline, a
// narrower blue core and a thin highlight, and the rim comes last so it hides the glass's edge and
// the collar's inner end.
QImage aboutMagnifier()
{
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    smooth(p);
    const QPointF c(11.0, 11.0);

    // Handle.
    p.setPen(QPen(QColor(0, 0, 0, 70), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.0, 20.0), QPointF(29.0, 29.0));
    QPen handle(QColor(0, 0, 40), 5.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(QPointF(19.0, 19.0), QPointF(27.5, 27.5));
    handle.setColor(QColor(0, 40, 200));
    handle.setWidthF(3.4);
    p.setPen(handle);
    p.drawLine(QPointF(19.0, 19.0), QPointF(27.5, 27.5));
    p.setPen(QPen(QColor(120, 160, 255), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.6, 18.6), QPointF(27.4, 26.4));
    // Metal collar between rim and handle.
    p.setPen(QPen(QColor(0, 0, 0), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16.5, 16.5), QPointF(19.2, 19.2));

    // Glass.
    QRadialGradient glass(c, 8.0, QPointF(8.5, 8.0));
    glass.setColorAt(0.0, QColor(235, 250, 255, 235));
    glass.setColorAt(0.6, QColor(160, 215, 255, 225));
    glass.setColorAt(1.0, QColor(100, 170, 240, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, 7.5, 7.5);
    // Reflection.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree: a start of 100° and a span of 70° put the
    // highlight on the upper left, from 100° to 170°.
    p.drawArc(QRectF(c.x() - 5.0, c.y() - 5.0, 10.0, 10.0), 100 * 16, 70 * 16);
    // Rim.
    p.setPen(QPen(QColor(0, 0, 0), 2.0));
    p.drawEllipse(c, 8.0, 8.0);
    return img;
}

} // namespace art::shell
