// The lightning experiment's pictures: the stopwatch that flinches when a
// button is pressed, the flash and the ear that take turns beside the result,
// and the green check mark of the way back with its highlighted twin.
#include "resources/art/experiments_pictures.h"
#include "resources/art/canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art::experiments {
namespace {

QImage icon()
{
    QImage img = blank(QSize(32, 32));
    img.fill(Qt::transparent);
    return img;
}

// A metal piece lit from the upper left.
QLinearGradient chrome(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(0.45, QColor(0xC8, 0xC8, 0xC8));
    g.setColorAt(1.0, QColor(0x70, 0x70, 0x70));
    return g;
}

// The check mark as one stroke, in a 27 x 27 box.
QPainterPath checkStroke()
{
    QPainterPath path;
    path.moveTo(4.5, 13.5);
    path.lineTo(10.0, 19.5);
    path.lineTo(22.0, 5.0);
    QPainterPathStroker stroker;
    stroker.setWidth(5.0);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

// The same mark, lifted off the button face by `depth` pixels.
QImage check(qreal depth, bool bright)
{
    QImage img = blank(QSize(27, 27));
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath mark = checkStroke().translated(-depth / 2, -depth / 2);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawPath(mark.translated(depth, depth));

    QLinearGradient fill(QPointF(4, 4), QPointF(20, 22));
    fill.setColorAt(0.0, bright ? QColor(0x90, 0xFF, 0x90) : QColor(0x60, 0xE0, 0x60));
    fill.setColorAt(1.0, bright ? QColor(0x10, 0xB0, 0x10) : QColor(0x00, 0x88, 0x00));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x00, 0x48, 0x00), 1.0));
    p.drawPath(mark);

    // A glint along the long stroke.
    p.setPen(QPen(QColor(255, 255, 255, bright ? 0xD0 : 0x90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.0 - depth / 2, 17.0 - depth / 2), QPointF(20.5 - depth / 2, 5.6 - depth / 2));
    return img;
}

} // namespace

QImage stopwatch()
{
    QImage img = icon();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16.0, 18.5);

    // Crown and the two side pushers.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
    p.setBrush(chrome(QPointF(13, 0), QPointF(19, 0)));
    p.drawRoundedRect(QRectF(13.5, 1.0, 5.0, 3.0), 1.0, 1.0);
    p.drawRect(QRectF(14.8, 3.8, 2.4, 2.6));
    p.save();
    p.translate(centre);
    for (qreal angle : {-45.0, 45.0}) {
        p.save();
        p.rotate(angle);
        p.drawRoundedRect(QRectF(-1.6, -15.8, 3.2, 3.2), 0.8, 0.8);
        p.restore();
    }
    p.restore();

    // Case.
    QRadialGradient rim(centre, 12.5, centre + QPointF(-4, -4));
    rim.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    rim.setColorAt(0.7, QColor(0xB8, 0xB8, 0xC0));
    rim.setColorAt(1.0, QColor(0x60, 0x60, 0x68));
    p.setBrush(rim);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    p.drawEllipse(centre, 12.5, 12.5);

    // Dial.
    QRadialGradient face(centre, 10.0, centre + QPointF(-3, -3));
    face.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(1.0, QColor(0xE4, 0xE8, 0xF0));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 0.8));
    p.drawEllipse(centre, 10.0, 10.0);

    // Minute marks, heavier every quarter.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const QPointF dir(std::sin(a), -std::cos(a));
        const bool quarter = i % 3 == 0;
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), quarter ? 1.4 : 0.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + dir * (quarter ? 6.6 : 7.6), centre + dir * 9.2);
    }

    // The red seconds hand, a little past the quarter.
    const qreal a = qDegreesToRadians(70.0);
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(QColor(0xD0, 0x00, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - dir * 2.0, centre + dir * 8.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(centre, 1.4, 1.4);

    // Glass reflection.
    p.setPen(QPen(QColor(255, 255, 255, 0xB0), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 7.5, centre.y() - 7.5, 15, 15), 110 * 16, 50 * 16);
    return img;
}

QImage bolt()
{
    QImage img = icon();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF shape{{
        QPointF(19.0, 1.0), QPointF(7.0, 17.5), QPointF(14.0, 17.5), QPointF(9.0, 31.0),
        QPointF(26.0, 11.5), QPointF(18.5, 11.5), QPointF(25.5, 1.0),
    }};
    // A dark echo behind, so the bolt stands out on the grey face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPolygon(shape.translated(1.2, 1.2));

    QLinearGradient fill(QPointF(8, 2), QPointF(24, 30));
    fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xB0));
    fill.setColorAt(0.4, QColor(0xFF, 0xF0, 0x00));
    fill.setColorAt(1.0, QColor(0xF0, 0xA0, 0x00));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(shape);

    p.setPen(QPen(QColor(255, 255, 255, 0xC0), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.6, 3.0), QPointF(9.5, 16.0));
    return img;
}

QImage ear()
{
    QImage img = icon();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The outer rim of a right ear seen from the side, with its lobe.
    QPainterPath outer;
    outer.moveTo(9.0, 12.0);
    outer.cubicTo(8.5, 4.5, 14.0, 1.5, 18.5, 1.8);
    outer.cubicTo(25.0, 2.2, 28.0, 7.5, 27.0, 13.0);
    outer.cubicTo(26.2, 17.5, 22.5, 19.0, 21.0, 22.5);
    outer.cubicTo(19.8, 25.5, 20.0, 29.5, 15.5, 30.2);
    outer.cubicTo(12.0, 30.7, 10.0, 28.5, 10.6, 26.0);
    outer.cubicTo(11.0, 24.0, 13.2, 22.5, 13.5, 20.0);
    outer.cubicTo(13.8, 17.2, 9.4, 16.5, 9.0, 12.0);
    outer.closeSubpath();

    QRadialGradient skin(QPointF(18, 12), 16.0, QPointF(15, 8));
    skin.setColorAt(0.0, QColor(0xFF, 0xE2, 0xC8));
    skin.setColorAt(0.7, QColor(0xF0, 0xB8, 0x90));
    skin.setColorAt(1.0, QColor(0xD0, 0x88, 0x60));
    p.setBrush(skin);
    p.setPen(QPen(QColor(0x70, 0x38, 0x20), 1.0));
    p.drawPath(outer);

    // The hollow inside the rim.
    QPainterPath bowl;
    bowl.moveTo(12.5, 12.0);
    bowl.cubicTo(12.5, 7.0, 16.0, 5.0, 19.0, 5.2);
    bowl.cubicTo(23.0, 5.5, 24.3, 9.0, 23.6, 12.5);
    bowl.cubicTo(23.0, 15.5, 20.0, 16.5, 18.5, 19.0);
    bowl.cubicTo(17.5, 20.5, 16.0, 20.0, 16.2, 18.2);
    bowl.cubicTo(16.5, 15.5, 12.6, 15.5, 12.5, 12.0);
    bowl.closeSubpath();
    QRadialGradient shade(QPointF(18, 12), 8.0);
    shade.setColorAt(0.0, QColor(0xC0, 0x70, 0x50));
    shade.setColorAt(1.0, QColor(0xE8, 0xA8, 0x80));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x90, 0x50, 0x30), 0.8));
    p.drawPath(bowl);

    // The fold of the antihelix and the opening of the canal.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x40, 0x28), 1.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath fold;
    fold.moveTo(16.0, 8.5);
    fold.cubicTo(19.5, 8.0, 21.0, 10.5, 20.0, 13.5);
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x28, 0x18));
    p.drawEllipse(QPointF(16.2, 14.0), 1.6, 1.9);

    // Sound waves arriving from the left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal r = 5.0 + i * 3.0;
        p.drawArc(QRectF(-5.0 - r, 15.0 - r, 2 * r, 2 * r), -30 * 16, 60 * 16);
    }
    return img;
}

QImage checkDeep() { return check(3.0, false); }
QImage checkShallow() { return check(1.0, true); }

} // namespace art::experiments
