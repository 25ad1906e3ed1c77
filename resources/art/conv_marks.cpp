// The two hover pictures of the velocity-by-medium window: a green check
// mark and a cyan question mark, each standing on the grey window with a
// long grey shadow; the highlighted twin lifts the mark, so its shadow is short.
#include "resources/art/conv_pictures.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace art::conv {
namespace {

const QColor kGround(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);
constexpr int kFactor = 4;

// Draws at kFactor times the size, then reduces: smooth edges on a grey ground.
template <typename Draw>
QImage drawn(int w, int h, Draw draw)
{
    return shell::supersampled(QSize(w, h), QSizeF(w, h), kGround, kFactor, draw);
}

QPainterPath check()
{
    QPainterPath path;
    path.moveTo(2.0, 12.5);
    path.lineTo(6.0, 9.0);
    path.lineTo(10.0, 13.5);
    path.lineTo(19.5, 2.0);
    path.lineTo(23.0, 5.0);
    path.lineTo(10.5, 20.5);
    path.closeSubpath();
    return path;
}

QImage checkMark(double shadow)
{
    return drawn(27, 27, [shadow](QPainter& p) {
        const QPainterPath mark = check();
        p.fillPath(mark.translated(shadow, shadow), kShadow);
        QLinearGradient fill(QPointF(0, 2), QPointF(0, 21));
        fill.setColorAt(0.0, QColor(80, 230, 80));
        fill.setColorAt(1.0, QColor(0, 140, 0));
        p.setPen(QPen(QColor(0, 80, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(fill);
        p.drawPath(mark);
    });
}

QPainterPath question()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(32);
    QPainterPath text;
    text.addText(0, 0, f, QStringLiteral("?"));
    // Fitted into the picture with room for the shadow.
    const QRectF box = text.boundingRect();
    QTransform t;
    t.translate(1.0, 1.5);
    t.scale(13.5 / box.width(), 22.5 / box.height());
    t.translate(-box.left(), -box.top());
    return t.map(text);
}

QImage questionMark(double lift, double shadow)
{
    return drawn(19, 31, [lift, shadow](QPainter& p) {
        const QPainterPath mark = question().translated(0, 1.0 - lift);
        p.fillPath(mark.translated(shadow * 0.6, shadow), kShadow);
        QLinearGradient fill(QPointF(0, 1), QPointF(0, 26));
        fill.setColorAt(0.0, QColor(140, 255, 255));
        fill.setColorAt(1.0, QColor(0, 180, 200));
        p.setPen(QPen(QColor(0, 90, 110), 0.8));
        p.setBrush(fill);
        p.drawPath(mark);
    });
}

} // namespace

QImage okMark() { return checkMark(4.0); }
QImage okMarkHover() { return checkMark(1.5); }
QImage helpMark() { return questionMark(0.0, 4.5); }
QImage helpMarkHover() { return questionMark(1.0, 2.0); }

} // namespace art::conv
