// The converter's "Retour" button: a grey square key with a white arrow
// that turns back on itself, raised, and its pressed-in twin whose drawing
// sits three pixels lower and to the right.
#include "resources/art/bevel.h"
#include "resources/art/canvas.h"
#include "resources/art/conv_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace art::conv {
namespace {

constexpr int kSize = 36;

// A U-turn: from the lower right up, over to the left and down into the head.
QPainterPath arrow()
{
    QPainterPath path;
    path.moveTo(25, 26);
    path.lineTo(25, 15);
    path.cubicTo(25, 9, 21, 7, 17, 7);
    path.cubicTo(13, 7, 10, 9, 10, 14);
    path.lineTo(10, 17);
    return path;
}

QPainterPath head()
{
    QPainterPath h;
    h.moveTo(4.5, 16);
    h.lineTo(15.5, 16);
    h.lineTo(10, 23.5);
    h.closeSubpath();
    return h;
}

QImage button(bool pressed)
{
    QImage img = blank(QSize(kSize, kSize));
    img.fill(kFace);
    QPainter p(&img);
    const QRect outer(0, 0, kSize, kSize);
    if (pressed) {
        ring(p, outer, kDarkShadow, kHighlight);
        ring(p, outer.adjusted(1, 1, -1, -1), kShadow, kLight);
    } else {
        ring(p, outer, kHighlight, kDarkShadow);
        ring(p, outer.adjusted(1, 1, -1, -1), kLight, kShadow);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(pressed ? 3.5 : 0.5, pressed ? 3.5 : 0.5);
    // A grey shadow, a black outline, then the white arrow itself.
    const QPainterPath body = arrow();
    const QPainterPath tip = head();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShadow, 6.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(body.translated(1.5, 1.5));
    p.fillPath(tip.translated(1.5, 1.5), kShadow);
    p.setPen(QPen(kDarkShadow, 5.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(body);
    p.setPen(QPen(kDarkShadow, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kDarkShadow);
    p.drawPath(tip);
    p.setPen(QPen(kHighlight, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.fillPath(tip, kHighlight);
    return img;
}

} // namespace

QImage retourRaised() { return button(false); }
QImage retourPressed() { return button(true); }

} // namespace art::conv
