// The small pieces that lie over the title picture of the main window.
#include "resources/art/bevel.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace art::shell {
namespace {

// The one line that both credit strips print.
const QString kCredit = QStringLiteral("Programmé par Damien Orvault");

// Renders the credit line in italic, centred on a black 160 by 13 strip, in the given ink.
QImage credit(const QColor& ink)
{
    QImage img = canvas(160, 13, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setItalic(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The largest size whose line still fits the strip.
    int size = 14;
    // Tries pixel sizes from 14 down to 9 and stops at the first that fits; if none does, the loop
    // ends at 8 and that size is used unmeasured. The 157 limit keeps at least a pixel and a half
    // of black at each side.
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(kCredit) <= 157.0)
            break;
    }
    font.setPixelSize(size);
    const QFontMetricsF fm(font);
    // Centres by the measured advance: a 150-pixel line starts at x = 5.
    const qreal x = (160.0 - fm.horizontalAdvance(kCredit)) / 2.0;
    p.setFont(font);
    p.setPen(ink);
    // The baseline at y 10 leaves three of the 13 rows for descenders.
    p.drawText(QPointF(x, 10.0), kCredit);
    return img;
}

// A Windows button edge: two lines of light and shadow on each side.
void buttonEdge(QPainter& p, bool raised)
{
    if (raised)
        raisedEdge(p, QRect(0, 0, 36, 36));
    else
        pressedEdge(p, QRect(0, 0, 36, 36));
}

// An arrow walking into an open door, in the button's face.
void paintDoor(QPainter& p)
{
    // Drawn in the button's 36-pixel coordinates. The leaf comes after the frame so it overlaps
    // the frame's right post, and the arrow comes last so its head lies over the doorway.
    smooth(p);
    // The doorway, dark inside.
    const QRectF opening(13.5, 6.5, 12.0, 22.0);
    QLinearGradient inside(opening.topLeft(), opening.topRight());
    inside.setColorAt(0.0, QColor(0, 0, 0));
    inside.setColorAt(1.0, QColor(40, 40, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRect(opening);
    // Frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 56, 16), 1.6));
    p.drawPolyline(QPolygonF{{QPointF(12.8, 29.0), QPointF(12.8, 5.8), QPointF(26.2, 5.8), QPointF(26.2, 29.0)}});
    // Floor.
    p.setPen(QPen(QColor(80, 80, 80), 1.0));
    p.drawLine(QPointF(4.0, 29.5), QPointF(31.0, 29.5));

    // The leaf, swung open towards the viewer on its right hinge.
    const QPolygonF leaf{{QPointF(26.0, 6.0), QPointF(31.5, 3.0), QPointF(31.5, 32.0), QPointF(26.0, 29.0)}};
    QLinearGradient wood(QPointF(26, 0), QPointF(31.5, 0));
    wood.setColorAt(0.0, QColor(150, 90, 30));
    wood.setColorAt(1.0, QColor(215, 150, 70));
    p.setBrush(wood);
    p.setPen(QPen(QColor(80, 40, 0), 0.9));
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(30.0, 18.0), 0.9, 1.1);

    // The arrow going in.
    const QPolygonF arrow{{
        QPointF(3.0, 15.5),
        QPointF(12.5, 15.5),
        QPointF(12.5, 11.5),
        QPointF(20.5, 18.0),
        QPointF(12.5, 24.5),
        QPointF(12.5, 20.5),
        QPointF(3.0, 20.5),
    }};
    p.setBrush(QColor(0, 0, 0, 80));
    // A translucent copy shifted by one pixel gives the arrow a drop shadow.
    p.drawPolygon(arrow.translated(1.0, 1.0));
    QLinearGradient green(QPointF(0, 11.5), QPointF(0, 24.5));
    green.setColorAt(0.0, QColor(120, 255, 120));
    green.setColorAt(1.0, QColor(0, 140, 0));
    p.setBrush(green);
    p.setPen(QPen(QColor(0, 70, 0), 1.0));
    p.drawPolygon(arrow);
}

QImage doorButton(bool raised)
{
    QImage img = canvas(36, 36, kWindowGrey);
    QPainter p(&img);
    p.save();
    // Only the 32-pixel face inside the two-pixel edge is painted on; a pressed button shifts its
    // picture one pixel down and right.
    p.setClipRect(2, 2, 32, 32);
    if (!raised)
        p.translate(1.0, 1.0);
    paintDoor(p);
    p.restore();
    // Drawn after restore, so neither the clip nor the shift applies to the edge.
    buttonEdge(p, raised);
    return img;
}

} // namespace

// Both credits are the same strip, differing only in ink.
QImage creditRed() { return credit(QColor(255, 0, 0)); }
QImage creditYellow() { return credit(QColor(255, 255, 0)); }
QImage doorRaised() { return doorButton(true); }
QImage doorPressed() { return doorButton(false); }

QImage ship()
{
    // Painted through supersampled with a factor of 4 on black. Parts go back to front, so the
    // fins sit behind the hull and the nose covers the hull's end.
    return supersampled(QSize(65, 15), QSizeF(65, 15), Qt::black, 4, [](QPainter& p) {
        // Exhaust flame.
        QLinearGradient flame(QPointF(0, 0), QPointF(9, 0));
        // The flame is clear at x 0, fading into the black behind the tail, and brightest where it
        // meets the nozzle.
        flame.setColorAt(0.0, QColor(255, 60, 0, 0));
        flame.setColorAt(0.5, QColor(255, 140, 0, 200));
        flame.setColorAt(1.0, QColor(255, 255, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath fire;
        fire.moveTo(0.5, 7.5);
        fire.cubicTo(3.0, 5.0, 6.0, 5.2, 9.0, 5.5);
        fire.lineTo(9.0, 9.5);
        fire.cubicTo(6.0, 9.8, 3.0, 10.0, 0.5, 7.5);
        p.drawPath(fire);

        // Fins, behind the hull.
        QLinearGradient finShade(QPointF(0, 0), QPointF(0, 15));
        finShade.setColorAt(0.0, QColor(150, 150, 160));
        finShade.setColorAt(1.0, QColor(70, 70, 80));
        p.setBrush(finShade);
        p.setPen(QPen(QColor(40, 40, 45), 0.5));
        p.drawPolygon(QPolygonF{{QPointF(10, 5), QPointF(5, 0.4), QPointF(11, 0.4), QPointF(22, 5)}});
        p.drawPolygon(QPolygonF{{QPointF(10, 10), QPointF(5, 14.6), QPointF(11, 14.6), QPointF(22, 10)}});

        // Hull.
        QPainterPath hull;
        hull.moveTo(8.0, 4.5);
        hull.lineTo(46.0, 3.6);
        hull.cubicTo(50.0, 3.6, 52.0, 4.5, 53.0, 5.0);
        hull.lineTo(53.0, 10.0);
        hull.cubicTo(52.0, 10.5, 50.0, 11.4, 46.0, 11.4);
        hull.lineTo(8.0, 10.5);
        hull.closeSubpath();
        QLinearGradient metal(QPointF(0, 3.6), QPointF(0, 11.4));
        metal.setColorAt(0.0, QColor(235, 235, 240));
        metal.setColorAt(0.3, QColor(200, 200, 208));
        metal.setColorAt(0.75, QColor(120, 120, 130));
        metal.setColorAt(1.0, QColor(70, 70, 78));
        p.setBrush(metal);
        p.setPen(QPen(QColor(50, 50, 55), 0.5));
        p.drawPath(hull);

        // Nozzle.
        p.setBrush(QColor(60, 60, 65));
        p.drawRect(QRectF(7.0, 5.2, 2.0, 4.6));

        // A red band and a row of portholes.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 20, 20));
        p.drawRect(QRectF(14.0, 4.2, 2.0, 6.6));
        p.setBrush(QColor(20, 30, 60));
        for (qreal x : {22.0, 27.0, 32.0, 37.0})
            p.drawEllipse(QPointF(x, 6.4), 1.0, 1.0);

        // Nose cone.
        QPainterPath nose;
        // The nose starts at x 52.5, half a pixel inside the hull's end at 53, so no seam of black
        // shows between them.
        nose.moveTo(52.5, 4.9);
        nose.cubicTo(58.0, 5.4, 62.0, 6.5, 64.5, 7.5);
        nose.cubicTo(62.0, 8.5, 58.0, 9.6, 52.5, 10.1);
        nose.closeSubpath();
        QLinearGradient cyan(QPointF(0, 4.9), QPointF(0, 10.1));
        cyan.setColorAt(0.0, QColor(200, 255, 255));
        cyan.setColorAt(0.4, QColor(0, 230, 240));
        cyan.setColorAt(1.0, QColor(0, 110, 140));
        p.setBrush(cyan);
        p.setPen(QPen(QColor(0, 70, 90), 0.5));
        p.drawPath(nose);
    });
}

} // namespace art::shell
