// The red cross that closes the chooser. The lit twin sits two pixels lower
// and to the right with half the shadow: pressed towards the page under the
// pointer.
#include "resources/art/choix_pictures.h"
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace art::choix {
namespace {

constexpr QSize kSize(25, 27);
const QColor kGround(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);

QPainterPath crossShape(QPointF origin)
{
    // Two bars corner to corner in an 18 x 20 box.
    QPainterPath lines;
    lines.moveTo(origin + QPointF(2.0, 2.0));
    lines.lineTo(origin + QPointF(16.0, 18.0));
    lines.moveTo(origin + QPointF(16.0, 2.0));
    lines.lineTo(origin + QPointF(2.0, 18.0));
    QPainterPathStroker stroker;
    stroker.setWidth(4.6);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(lines).simplified();
}

QImage crossPicture(double lift, double shadow, const QColor& light, const QColor& dark)
{
    return shell::supersampled(kSize, QSizeF(kSize), kGround, 4, [&](QPainter& p) {
        const QPointF origin(1.5 + (4.0 - lift), 1.5 + (4.0 - lift));
        const QPainterPath cross = crossShape(origin);
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        p.drawPath(cross.translated(shadow, shadow));

        QLinearGradient red(origin, origin + QPointF(18.0, 20.0));
        red.setColorAt(0.0, light);
        red.setColorAt(1.0, dark);
        p.setBrush(red);
        p.setPen(QPen(QColor(110, 0, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(cross);
    });
}

} // namespace

QImage cross() { return crossPicture(4.0, 4.0, QColor(255, 70, 50), QColor(180, 0, 0)); }
QImage crossLit() { return crossPicture(2.0, 2.0, QColor(255, 120, 90), QColor(225, 20, 10)); }

} // namespace art::choix
