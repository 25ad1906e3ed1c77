// The chooser's icon and the pictures on three of its buttons.
#include "resources/art/choix_pictures.h"
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace art::choix {
namespace {

// The icon, arrow and globe share this one shell::supersampled call on a 32 by 32 transparent
// square, so they come out alike.
QImage icon32(void (*paint)(QPainter&))
{
    return shell::supersampled(QSize(32, 32), QSizeF(32, 32), Qt::transparent, 4, paint);
}

// The same soft shadow as the main window's icons.
void shadow(QPainter& p, const QPainterPath& shape)
{
    // Drawn before the shape, offset 1.2 down and right at alpha 70, so the shape covers all but a
    // dark fringe on its lower right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape.translated(1.2, 1.2));
}

void paintIcon(QPainter& p)
{
    const QPointF centre(16.0, 16.0);
    QPainterPath discPath;
    // A radius of 14.5 about (16, 16) spans 1.5 to 30.5; the shadow shifted by 1.2 ends at 31.7,
    // still inside the 32-pixel square.
    discPath.addEllipse(centre, 14.5, 14.5);
    shadow(p, discPath);

    // The gradient's centre sits up and to the left, so the lightest green falls there and the rim
    // darkens.
    QRadialGradient green(centre + QPointF(-4.5, -5.5), 18.0);
    green.setColorAt(0.0, QColor(150, 235, 140));
    green.setColorAt(0.45, QColor(20, 165, 30));
    green.setColorAt(1.0, QColor(0, 95, 10));
    p.setBrush(green);
    p.setPen(QPen(QColor(0, 70, 0), 1.0));
    p.drawPath(discPath);

    // The question mark is drawn, not typeset: it must not depend on a font.
    QPainterPath hook;
    hook.moveTo(10.8, 12.2);
    hook.cubicTo(10.8, 5.6, 21.6, 5.2, 21.4, 11.6);
    hook.cubicTo(21.3, 15.0, 16.2, 15.2, 16.2, 19.6);
    QPainterPath dot;
    dot.addEllipse(QPointF(16.2, 24.3), 2.2, 2.2);

    QPen stroke(QColor(0, 60, 0, 140), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke);
    // A translucent dark copy 0.8 down and right goes first, then the white mark over it, giving
    // the question mark its own shadow.
    p.drawPath(hook.translated(0.8, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(stroke.color());
    p.drawPath(dot.translated(0.8, 0.8));

    // Only the colour changes: the white stroke keeps the 3.8 width and round ends of the dark
    // one.
    stroke.setColor(Qt::white);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(dot);
}

void paintArrow(QPainter& p)
{
    // A thick stroke rising from the lower left and bending to the right,
    // ended by a broad head.
    QPainterPath shaft;
    shaft.moveTo(4.5, 27.0);
    shaft.cubicTo(4.0, 17.0, 9.5, 11.5, 20.0, 11.5);
    // The curve becomes a filled outline 4.6 wide so it can be united with the head; simplified
    // merges the overlap, so the outline pen draws no seam where they meet.
    const QPainterPath body = QPainterPathStroker(QPen(Qt::black, 4.6, Qt::SolidLine, Qt::FlatCap)).createStroke(shaft);
    QPainterPath head;
    // Tip at x 29.5, base at x 19 from y 3 to 20, centred on the shaft's end at y 11.5.
    head.addPolygon(QPolygonF{{QPointF(29.5, 11.5), QPointF(19.0, 3.0), QPointF(19.0, 20.0)}});
    head.closeSubpath();
    const QPainterPath arrow = body.united(head).simplified();

    shadow(p, arrow);
    QLinearGradient ink(QPointF(0, 3), QPointF(0, 28));
    ink.setColorAt(0.0, QColor(70, 70, 70));
    ink.setColorAt(0.4, QColor(0, 0, 0));
    p.setBrush(ink);
    // The miter join keeps the head's three corners pointed.
    p.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(arrow);
}

void paintGlobe(QPainter& p)
{
    const QPointF centre(15.5, 15.5);
    const double r = 13.5;
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    shadow(p, disc);

    QRadialGradient sea(centre + QPointF(-4.0, -5.0), r * 1.5);
    sea.setColorAt(0.0, QColor(120, 190, 255));
    sea.setColorAt(0.5, QColor(20, 90, 210));
    sea.setColorAt(1.0, QColor(0, 30, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(disc);

    // Europe and Africa facing us, the Americas at the left edge.
    p.save();
    // The disc runs from 2 to 29 each way, so the Americas, which start at x 0, are cut at its
    // edge; save and restore limit the clip to the land and shading.
    p.setClipPath(disc);
    QLinearGradient land(QPointF(6, 4), QPointF(24, 28));
    land.setColorAt(0.0, QColor(120, 200, 80));
    land.setColorAt(0.6, QColor(40, 145, 40));
    land.setColorAt(1.0, QColor(90, 120, 30));
    p.setBrush(land);
    p.setPen(QPen(QColor(20, 80, 20), 0.5));
    const QPolygonF europe{{
        QPointF(12.0, 12.6), QPointF(12.6, 9.8), QPointF(14.4, 8.6), QPointF(14.0, 6.6), QPointF(16.4, 5.0),
        QPointF(19.2, 3.6), QPointF(22.6, 4.2), QPointF(25.6, 6.4), QPointF(24.4, 8.6), QPointF(21.6, 9.4),
        QPointF(20.4, 11.2), QPointF(18.2, 10.6), QPointF(16.0, 11.8),
    }};
    const QPolygonF africa{{
        QPointF(11.4, 15.0), QPointF(13.4, 13.6), QPointF(17.0, 13.4), QPointF(19.6, 14.2), QPointF(21.6, 16.8),
        QPointF(23.4, 17.0), QPointF(21.8, 20.4), QPointF(20.0, 23.4), QPointF(18.6, 26.8), QPointF(16.8, 27.4),
        QPointF(15.8, 24.0), QPointF(15.0, 20.4), QPointF(12.8, 19.4), QPointF(11.0, 17.4),
    }};
    const QPolygonF americas{{
        QPointF(0.0, 6.0), QPointF(4.0, 5.4), QPointF(7.0, 7.0), QPointF(6.4, 9.6), QPointF(4.6, 11.6),
        QPointF(4.2, 14.2), QPointF(6.4, 16.0), QPointF(8.0, 18.4), QPointF(7.2, 22.0), QPointF(5.4, 25.0),
        QPointF(4.2, 28.0), QPointF(0.0, 28.0),
    }};
    p.drawPolygon(europe);
    p.drawPolygon(africa);
    p.drawPolygon(americas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(8.0, 3.4), 3.0, 1.4);   // Greenland's ice

    // Night falls on the lower right, and the light catches the upper left.
    QRadialGradient dusk(centre + QPointF(-5.0, -5.5), r * 1.9);
    // Clear out to 55% of the 25.65 radius, then darkening towards navy at the far edge.
    dusk.setColorAt(0.0, QColor(0, 0, 0, 0));
    dusk.setColorAt(0.55, QColor(0, 0, 0, 0));
    dusk.setColorAt(1.0, QColor(0, 0, 40, 150));
    p.setBrush(dusk);
    p.drawPath(disc);
    QRadialGradient shine(centre + QPointF(-5.5, -6.0), 5.0);
    shine.setColorAt(0.0, QColor(255, 255, 255, 170));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(centre + QPointF(-5.5, -6.0), 5.0, 5.0);
    p.restore();

    // Drawn after restore, so the outline is not clipped to the disc and its full width shows.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 20, 80), 0.9));
    p.drawPath(disc);
}

} // namespace

QImage icon() { return icon32(&paintIcon); }

QImage bolt()
{
    // Unlike the other three, the bolt is painted straight onto shell::canvas rather than through
    // icon32.
    QImage img = shell::canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    shell::paintBolt(p);
    return img;
}

QImage arrow() { return icon32(&paintArrow); }
QImage globe() { return icon32(&paintGlobe); }

} // namespace art::choix
