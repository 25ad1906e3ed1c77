// The speech bubble of the tip window. Its text labels are painted over it
// with a light yellow background of their own, so the inside of the bubble
// must be exactly that colour wherever a label may lie.
#include "resources/art/shell_paint.h"

#include <QPainterPath>

namespace art::shell {
namespace {

const QColor kPaper(255, 255, 192);

// Outline through pixel centres, so the straight edges stay one pixel sharp.
QPainterPath bubbleOutline()
{
    const qreal left = 3.5, top = 1.5, right = 270.5, bottom = 140.5;
    const qreal big = 16.0, small = 8.0;
    QPainterPath path;
    path.moveTo(left, top + big);
    path.arcTo(QRectF(left, top, 2 * big, 2 * big), 180.0, -90.0);
    path.lineTo(right - big, top);
    path.arcTo(QRectF(right - 2 * big, top, 2 * big, 2 * big), 90.0, -90.0);
    path.lineTo(right, 92.0);
    // The tail leaves from the lower right corner and points down towards
    // the portrait beside the bubble.
    path.cubicTo(QPointF(271.0, 114.0), QPointF(280.0, 130.0), QPointF(292.5, 139.0));
    path.cubicTo(QPointF(285.0, 139.0), QPointF(278.0, 140.5), QPointF(269.5, bottom));
    path.lineTo(left + small, bottom);
    path.arcTo(QRectF(left, bottom - 2 * small, 2 * small, 2 * small), 270.0, -90.0);
    path.closeSubpath();
    return path;
}

} // namespace

QImage tipBubble()
{
    QImage img = canvas(294, 141, kWindowGrey);
    QPainter p(&img);
    smooth(p);
    const QPainterPath outline = bubbleOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(outline.translated(2.0, 2.0));
    p.setBrush(kPaper);
    p.drawPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.drawPath(outline);

    // The lit bulb, scaled down into the corner left of the first line of text.
    p.save();
    p.translate(12.6, 5.6);
    p.scale(0.9, 0.9);
    paintBulb(p, true);
    p.restore();
    return img;
}

} // namespace art::shell
