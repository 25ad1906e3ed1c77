// The safe-viewing drawing: proper eclipse glasses at the upper left, and
// at the lower right two photographic slides tied together as makeshift
// spectacles. Sixteen colours on the window grey; the advice window's
// pointer lines end on the glasses' band and on each slide.
#include "resources/art/trajec_pictures.h"
#include "resources/art/canvas.h"

#include <QPainter>
#include <QPainterPath>

namespace art::trajec {
namespace {

constexpr int kWidth = 224;
constexpr int kHeight = 139;

// The sixteen colours of the standard display palette.
QList<QRgb> vgaPalette()
{
    return {
        qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
}

const QColor kGround(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);

void elastic(QPainter& p, const QPainterPath& path)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreen, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(kLime, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// The band of filter film in its black card, set at a slant.
void glasses(QPainter& p)
{
    // The elastic first: it passes behind the band at both ends.
    QPainterPath loop;
    loop.moveTo(20.0, 80.0);
    loop.cubicTo(-4.0, 8.0, 150.0, -16.0, 146.0, 40.0);
    elastic(p, loop);

    p.save();
    p.translate(82.0, 61.0);
    p.rotate(-16.0);
    QPainterPath band;
    band.addRoundedRect(QRectF(-68.0, -12.0, 136.0, 24.0), 8.0, 8.0);
    QPainterPath nose;
    nose.addEllipse(QPointF(0.0, 13.0), 8.0, 9.0);
    band = band.subtracted(nose);
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kBlack);
    p.drawPath(band);
    // The two filters, darker than dark, with the sheen of their film.
    for (double x : {-50.0, 14.0}) {
        const QRectF lens(x, -8.0, 36.0, 15.0);
        p.setPen(QPen(kGrey, 1.0));
        p.setBrush(kNavy);
        p.drawRoundedRect(lens, 6.0, 6.0);
        p.setPen(QPen(kTeal, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 6.0, -4.0), QPointF(x + 14.0, -4.0));
        p.setPen(QPen(kWhite, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(x + 5.0, -4.0));
    }
    // The card's hinge folds at both ends.
    p.setPen(QPen(kGrey, 1.0));
    p.drawLine(QPointF(-60.0, -10.0), QPointF(-60.0, 10.0));
    p.drawLine(QPointF(60.0, -10.0), QPointF(60.0, 10.0));
    p.restore();
}

void slide(QPainter& p, QRectF mount)
{
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kWhite);
    p.drawRoundedRect(mount, 3.0, 3.0);
    // The mount's embossed rim.
    p.setPen(QPen(kGrey, 1.0));
    p.drawLine(mount.bottomLeft() + QPointF(3.0, -1.0), mount.bottomRight() + QPointF(-2.0, -1.0));
    p.drawLine(mount.topRight() + QPointF(-1.0, 3.0), mount.bottomRight() + QPointF(-1.0, -2.0));
    const QRectF window = QRectF(0, 0, 24.0, 17.0).translated(mount.center() - QPointF(12.0, 8.5));
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kNavy);
    p.drawRect(window);
    // An exposed frame: a dim landscape in the film.
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRect(QRectF(window.left() + 1.0, window.top() + 11.0, window.width() - 1.0, 5.0));
    p.setPen(QPen(kBlack, 1.0));
    p.drawLine(QPointF(window.left() + 4.0, window.top() + 11.0), QPointF(window.left() + 9.0, window.top() + 6.0));
    p.drawLine(QPointF(window.left() + 9.0, window.top() + 6.0), QPointF(window.left() + 14.0, window.top() + 11.0));
    // A spot of the mount's printing.
    p.setPen(QPen(kGrey, 1.0));
    p.drawLine(mount.topLeft() + QPointF(5.0, 4.0), mount.topLeft() + QPointF(13.0, 4.0));
}

void slides(QPainter& p)
{
    const QRectF left(108.0, 86.0, 38.0, 38.0);
    const QRectF right(180.0, 86.0, 38.0, 38.0);
    // The long loop over the head, from one outer side to the other.
    QPainterPath loop;
    loop.moveTo(left.left() + 1.0, 100.0);
    loop.cubicTo(96.0, 50.0, 226.0, 50.0, right.right() - 1.0, 100.0);
    elastic(p, loop);
    slide(p, left);
    slide(p, right);
    // The short cord across the nose.
    QPainterPath cord;
    cord.moveTo(left.right() - 1.0, 98.0);
    cord.quadTo(163.0, 106.0, right.left() + 1.0, 98.0);
    elastic(p, cord);
    // Its knots on the mounts.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    for (QPointF knot : {QPointF(left.left() + 1.0, 100.0), QPointF(left.right() - 1.0, 98.0),
                         QPointF(right.left() + 1.0, 98.0), QPointF(right.right() - 1.0, 100.0)})
        p.drawEllipse(knot, 2.0, 2.0);
}

} // namespace

QImage adviceDrawing()
{
    QImage img = blank(QSize(kWidth, kHeight));
    img.fill(kGround);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        glasses(p);
        slides(p);
    }
    return reduced(img, vgaPalette(), false);
}

} // namespace art::trajec
