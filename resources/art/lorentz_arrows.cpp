// The lab's pointing arrows: fat block arrows with a rounded, shaded body and
// a dark outline, as clip art of the time drew them.
#include "resources/art/lorentz_pictures.h"
#include "resources/art/canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace art::lorentz {
namespace {

struct Ink {
    QColor light, body, dark, outline;
};

// The arrow is laid out pointing right around the origin, then turned and
// scaled so that it fills the picture with a one-pixel border.
struct Shape {
    qreal length, shaft, head, headLength;
};

QPainterPath outline(const Shape& s)
{
    const qreal tail = -s.length / 2, tip = s.length / 2, neck = tip - s.headLength;
    QPainterPath path;
    path.moveTo(tail, -s.shaft / 2);
    path.lineTo(neck, -s.shaft / 2);
    path.lineTo(neck, -s.head / 2);
    path.lineTo(tip, 0);
    path.lineTo(neck, s.head / 2);
    path.lineTo(neck, s.shaft / 2);
    path.lineTo(tail, s.shaft / 2);
    path.closeSubpath();
    return path;
}

QImage arrow(QSize size, qreal angle, const Shape& shape, const Ink& ink)
{
    QImage img = blank(size);
    img.fill(Qt::transparent);

    const QPainterPath local = outline(shape);
    QTransform turn;
    turn.rotate(angle);
    const QRectF bounds = turn.map(local).boundingRect();
    const qreal room = 1.5; // keeps the outline's half-width inside the picture
    const qreal scale = std::min((size.width() - 2 * room) / bounds.width(),
                                 (size.height() - 2 * room) / bounds.height());

    QTransform place;
    place.translate(size.width() / 2.0, size.height() / 2.0);
    place.scale(scale, scale);
    place.rotate(angle);
    place.translate(-turn.inverted().map(bounds.center()).x(),
                    -turn.inverted().map(bounds.center()).y());

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(place);

    // Light from the upper left whatever the direction: the shading runs across
    // the arrow in its own frame, then the sheen goes on the lit flank.
    QLinearGradient shade(0, -shape.head / 2, 0, shape.head / 2);
    const qreal radians = qDegreesToRadians(angle);
    const bool litFromBelow = std::sin(radians) - std::cos(radians) > 0.0;
    shade.setColorAt(0.0, litFromBelow ? ink.dark : ink.light);
    shade.setColorAt(0.5, ink.body);
    shade.setColorAt(1.0, litFromBelow ? ink.light : ink.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(local);

    // A thin sheen along the shaft's lit edge gives the body its roundness.
    const qreal sheenY = (litFromBelow ? 1 : -1) * shape.shaft * 0.28;
    const qreal tail = -shape.length / 2, neck = shape.length / 2 - shape.headLength;
    QColor sheen(Qt::white);
    sheen.setAlphaF(0.55);
    p.setPen(QPen(sheen, shape.shaft * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(tail + shape.shaft * 0.35, sheenY), QPointF(neck - shape.shaft * 0.1, sheenY));

    p.setBrush(Qt::NoBrush);
    QPen edge(ink.outline, 1.1 / scale);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.drawPath(local);
    return img;
}

const Ink kRed{QColor(0xFF, 0x9A, 0x8A), QColor(0xE0, 0x1C, 0x14), QColor(0x8C, 0x06, 0x04), QColor(0x3A, 0x00, 0x00)};
const Ink kPurple{QColor(0xE0, 0xA8, 0xF4), QColor(0x98, 0x30, 0xC8), QColor(0x52, 0x10, 0x74), QColor(0x26, 0x04, 0x3A)};
const Ink kGreen{QColor(0xA8, 0xF0, 0x98), QColor(0x22, 0xA8, 0x2E), QColor(0x0C, 0x5C, 0x14), QColor(0x02, 0x2C, 0x06)};

} // namespace

QImage arrowRed() { return arrow(QSize(30, 30), 135.0, {40, 11, 24, 15}, kRed); }
QImage arrowPurpleRight() { return arrow(QSize(30, 35), 0.0, {30, 15, 34, 14}, kPurple); }
QImage arrowGreenDown() { return arrow(QSize(35, 30), 90.0, {30, 15, 34, 14}, kGreen); }

} // namespace art::lorentz
