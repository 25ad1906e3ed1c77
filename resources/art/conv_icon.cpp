// The converter's window icon: a small globe, blue seas and green land,
// crossed by a yellow band, with the hard-edged mask icons had then.
#include "resources/art/conv_pictures.h"
#include "resources/art/shell_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art::conv {
namespace {

constexpr int kSize = 32;
constexpr int kFactor = 4;   // drawn large, then reduced

// Sixteen colours, as a 4-bit icon; the see-through ground stays see-through.
const QList<QRgb> kPalette = {
    qRgba(0, 0, 0, 0),        qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x00, 0xFF),
    qRgb(0x00, 0x80, 0x00),   qRgb(0x00, 0xC0, 0x00), qRgb(0x00, 0x80, 0x80), qRgb(0x00, 0xFF, 0xFF),
    qRgb(0x80, 0x80, 0x00),   qRgb(0xFF, 0xFF, 0x00), qRgb(0x80, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0xFF, 0xFF, 0xFF),   qRgb(0x80, 0x00, 0x00), qRgb(0x40, 0x60, 0xE0), qRgb(0xA0, 0x80, 0x00),
};

void paintGlobe(QPainter& p)
{
    const QPointF c(15.5, 16.0);
    const double r = 13.0;
    QPainterPath disc;
    disc.addEllipse(c, r, r);

    QRadialGradient sea(c + QPointF(-4, -4), r * 1.4);
    sea.setColorAt(0.0, QColor(80, 120, 255));
    sea.setColorAt(0.6, QColor(0, 40, 220));
    sea.setColorAt(1.0, QColor(0, 0, 120));
    p.fillPath(disc, sea);

    p.save();
    p.setClipPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 0));
    // Two continents, roughly the Americas on the left and Africa on the right.
    QPainterPath west;
    west.moveTo(7, 7);
    west.cubicTo(10, 5, 12, 8, 10.5, 11);
    west.cubicTo(9, 13, 11, 15, 12, 18);
    west.cubicTo(12.5, 22, 10.5, 25, 9.5, 24);
    west.cubicTo(8, 21, 7.5, 18, 5, 16);
    west.cubicTo(3.5, 13, 4.5, 9, 7, 7);
    p.drawPath(west);
    QPainterPath east;
    east.moveTo(19, 6);
    east.cubicTo(22, 5, 24.5, 7, 23.5, 10);
    east.cubicTo(26, 12.5, 25, 16, 22.5, 18.5);
    east.cubicTo(21, 21, 20.5, 23, 19.5, 21.5);
    east.cubicTo(18.5, 19, 17, 16, 18, 13);
    east.cubicTo(16.5, 10.5, 16.5, 7, 19, 6);
    p.drawPath(east);
    // The night side.
    QRadialGradient shade(c + QPointF(-5, -5), r * 2.0);
    shade.setColorAt(0.45, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 40, 200));
    p.fillPath(disc, shade);
    p.restore();

    // The yellow band across the globe, passing in front of it.
    p.save();
    p.translate(c);
    p.rotate(-28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 40, 0), 4.2));
    p.drawArc(QRectF(-15.5, -5.5, 31, 11), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 230, 0), 2.6));
    p.drawArc(QRectF(-15.5, -5.5, 31, 11), 180 * 16, 180 * 16);
    p.restore();

    p.setPen(QPen(QColor(0, 0, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);

    // The band's back half, seen behind the globe at either side.
    p.save();
    p.translate(c);
    p.rotate(-28);
    p.setClipRect(QRectF(-20, -10, 40, 20));
    QPainterPath outside;
    outside.addRect(QRectF(-20, -10, 40, 20));
    QPainterPath globe;
    globe.addEllipse(QPointF(0, 0), r, r);
    p.setClipPath(outside.subtracted(globe));
    p.setPen(QPen(QColor(60, 40, 0), 4.2));
    p.drawArc(QRectF(-15.5, -5.5, 31, 11), 0, 180 * 16);
    p.setPen(QPen(QColor(255, 230, 0), 2.6));
    p.drawArc(QRectF(-15.5, -5.5, 31, 11), 0, 180 * 16);
    p.restore();
}

} // namespace

QImage globeIcon()
{
    const QImage small = shell::supersampled(QSize(kSize, kSize), QSizeF(kSize, kSize), Qt::transparent, kFactor, paintGlobe);
    return toPalette(small, kPalette);
}

} // namespace art::conv
