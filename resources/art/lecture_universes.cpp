// The two possible universes of page 2 of the second lecture, in yellow
// wire-frame on the window's grey: a sphere (closed) over a flat grid (open),
// each named beneath in red italics.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QPainterPath>

namespace art::lecture {
namespace {

const QColor kWire(0xFF, 0xFF, 0x00);
const QColor kWireShadow(0x80, 0x80, 0x00);

// Each wire is drawn twice: a dark olive copy one pixel down and right lifts
// the yellow off the grey.
void wire(QPainter& p, const QPainterPath& path)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWireShadow, 1.0));
    p.drawPath(path.translated(0.8, 0.8));
    p.setPen(QPen(kWire, 1.0));
    p.drawPath(path);
}

QPainterPath sphere(const QPointF& c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    // Latitudes, seen a little from above.
    for (qreal k : {-0.66, -0.33, 0.0, 0.33, 0.66}) {
        const qreal y = c.y() + k * r;
        const qreal w = r * std::sqrt(1.0 - k * k);
        path.addEllipse(QPointF(c.x(), y), w, w * 0.28);
    }
    // Meridians.
    for (qreal k : {0.0, 0.38, 0.72})
        path.addEllipse(c, r * k, r);
    return path;
}

QPainterPath plane(const QRectF& box)
{
    // A flat grid seen in perspective: its far edge narrower than its near one.
    const qreal inset = box.width() * 0.22;
    const QPointF farLeft(box.left() + inset, box.top()), farRight(box.right() - inset, box.top());
    const QPointF nearLeft(box.left(), box.bottom()), nearRight(box.right(), box.bottom());
    QPainterPath path;
    constexpr int kLines = 6;
    for (int i = 0; i <= kLines; ++i) {
        const qreal t = qreal(i) / kLines;
        path.moveTo(farLeft + (farRight - farLeft) * t);
        path.lineTo(nearLeft + (nearRight - nearLeft) * t);
        // Rows get closer together towards the far edge.
        const qreal d = t * t * 0.45 + t * 0.55;
        path.moveTo(farLeft + (nearLeft - farLeft) * d);
        path.lineTo(farRight + (nearRight - farRight) * d);
    }
    return path;
}

void caption(QPainter& p, const QString& text, qreal baseline)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    font.setItalic(true);
    font.setBold(true);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    letters.translate(46.5 - letters.boundingRect().center().x(), baseline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0, 0));
    p.drawPath(letters);
}

} // namespace

QImage universes()
{
    return shell::supersampled(QSize(93, 144), QSizeF(93, 144), kGround, 3, [](QPainter& p) {
        wire(p, sphere(QPointF(46.5, 31.0), 25.0));
        caption(p, QStringLiteral("Univers clos"), 70.0);
        wire(p, plane(QRectF(8.5, 88.5, 76.0, 32.0)));
        caption(p, QStringLiteral("Univers ouvert"), 138.0);
    });
}

} // namespace art::lecture
