// The black signs of the first and the last page: a large question mark and
// the sign of infinity, each with a grey drop shadow on the window's grey.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace art::lecture {
namespace {

const QColor kShadow(0x80, 0x80, 0x80);

// Scales a path to fill the box, keeping its proportions, centred.
QPainterPath fitted(const QPainterPath& path, const QRectF& box)
{
    const QRectF r = path.boundingRect();
    const qreal k = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

void shadowed(QPainter& p, const QPainterPath& path, qreal offset)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawPath(path.translated(offset, offset));
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(path);
}

} // namespace

QImage question()
{
    return shell::supersampled(QSize(47, 71), QSizeF(47, 71), kGround, 4, [](QPainter& p) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(200);
        font.setBold(true);
        QPainterPath mark;
        mark.addText(0, 0, font, QStringLiteral("?"));
        shadowed(p, fitted(mark, QRectF(3, 2, 39, 64)), 2.5);
    });
}

QImage infinity()
{
    return shell::supersampled(QSize(45, 24), QSizeF(45, 24), kGround, 4, [](QPainter& p) {
        // The lemniscate, drawn as a thick ribbon, thinner where it crosses.
        QPainterPath curve;
        constexpr int kSteps = 240;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = 2.0 * std::numbers::pi * i / kSteps;
            const double d = 1.0 + std::sin(t) * std::sin(t);
            const QPointF pt(std::cos(t) / d, std::sin(t) * std::cos(t) / d);
            if (i == 0)
                curve.moveTo(pt);
            else
                curve.lineTo(pt);
        }
        QTransform t;
        t.translate(21.5, 11.0);
        t.scale(18.0, 20.0);
        const QPainterPath line = t.map(curve);
        QPainterPathStroker stroke;
        stroke.setWidth(3.4);
        stroke.setJoinStyle(Qt::RoundJoin);
        stroke.setCapStyle(Qt::RoundCap);
        shadowed(p, stroke.createStroke(line).simplified(), 1.5);
    });
}

} // namespace art::lecture
