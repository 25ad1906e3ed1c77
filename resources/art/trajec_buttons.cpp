// The map's three picture buttons, 36 x 36, drawn like the toolbar buttons
// of the period: a two-pixel bevel around the picture, the pressed look with
// the bevel turned inside out and the picture one pixel down and right.
#include "resources/art/bevel.h"
#include "resources/art/canvas.h"
#include "resources/art/trajec_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace art::trajec {
namespace {

constexpr int kSize = 36;

struct Bevel {
    QColor outerLight, outerDark, innerLight, innerDark;
};

const Bevel kGreyRaised{kHighlight, kDarkShadow, kLight, kShadow};
const Bevel kGreyPressed{kDarkShadow, kHighlight, kShadow, kLight};

void bevel(QPainter& p, const Bevel& b)
{
    const QRect outer(0, 0, kSize, kSize);
    ring(p, outer, b.outerLight, b.outerDark);
    ring(p, outer.adjusted(1, 1, -1, -1), b.innerLight, b.innerDark);
}

QImage face(const QColor& colour)
{
    QImage img = blank(QSize(kSize, kSize));
    img.fill(colour);
    return img;
}

// Black eclipse glasses seen from the front, their green elastic looping
// over the top from one temple to the other.
void paintGlasses(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // The elastic, behind the frame.
    QPainterPath strap;
    strap.moveTo(5.5, 20.0);
    strap.cubicTo(4.0, 5.0, 32.0, 5.0, 30.5, 20.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 96, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strap);
    p.setPen(QPen(QColor(40, 200, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(strap);

    // The frame: one black card with a notch for the nose.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(4.0, 15.0, 28.0, 11.5), 3.5, 3.5);
    QPainterPath nose;
    nose.moveTo(15.0, 27.0);
    nose.quadTo(18.0, 20.5, 21.0, 27.0);
    nose.closeSubpath();
    frame = frame.subtracted(nose);
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(QColor(16, 16, 16));
    p.drawPath(frame);

    // The filters: dark, with the silvery sheen of the film.
    for (const QRectF lens : {QRectF(6.5, 17.0, 9.0, 7.0), QRectF(20.5, 17.0, 9.0, 7.0)}) {
        QLinearGradient sheen(lens.topLeft(), lens.bottomRight());
        sheen.setColorAt(0.0, QColor(150, 150, 165));
        sheen.setColorAt(0.35, QColor(60, 60, 72));
        sheen.setColorAt(1.0, QColor(24, 24, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRoundedRect(lens, 2.5, 2.5);
    }
}

// A crescent of the Sun, most of it hidden by the Moon.
void paintCrescent(QPainter& p, QPointF centre)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath sun;
    sun.addEllipse(centre, 10.5, 10.5);
    QPainterPath moon;
    moon.addEllipse(centre + QPointF(4.5, -3.0), 10.0, 10.0);
    const QPainterPath crescent = sun.subtracted(moon);
    QRadialGradient light(centre + QPointF(-5.0, 4.0), 12.0);
    light.setColorAt(0.0, QColor(255, 255, 160));
    light.setColorAt(0.6, QColor(255, 232, 0));
    light.setColorAt(1.0, QColor(232, 160, 0));
    p.setPen(Qt::NoPen);
    p.fillPath(crescent, light);
}

// A turning arrow: up from the lower right, over to the left, and its head
// pointing back the way the user came.
void paintBackArrow(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(0.5, 2.5);
    QPainterPath shaft;
    shaft.moveTo(26.0, 27.5);
    shaft.lineTo(26.0, 19.0);
    shaft.cubicTo(26.0, 12.5, 21.5, 10.0, 16.0, 10.0);
    shaft.lineTo(14.0, 10.0);
    QPainterPathStroker stroker;
    stroker.setWidth(5.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath head;
    head.moveTo(4.5, 10.0);
    head.lineTo(15.0, 2.5);
    head.lineTo(15.0, 17.5);
    head.closeSubpath();
    const QPainterPath arrow = stroker.createStroke(shaft).united(head).simplified();
    // A soft drop shadow, then the arrow in blue with a black rim.
    p.setPen(Qt::NoPen);
    p.fillPath(arrow.translated(1.5, 1.5), QColor(128, 128, 128));
    QLinearGradient body(QPointF(4.0, 2.0), QPointF(30.0, 30.0));
    body.setColorAt(0.0, QColor(64, 128, 255));
    body.setColorAt(1.0, QColor(0, 32, 160));
    p.setBrush(body);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(arrow);
}

QImage glasses(bool pressed)
{
    QImage img = face(kFace);
    QPainter p(&img);
    if (pressed)
        p.translate(1, 1);
    paintGlasses(p);
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    bevel(p, pressed ? kGreyPressed : kGreyRaised);
    return img;
}

// A 256-colour button: black, with a bevel in dark greys so it still reads
// as a button against the black window.
QImage preview(bool pressed)
{
    QImage img = face(Qt::black);
    QPainter p(&img);
    paintCrescent(p, pressed ? QPointF(19.5, 19.5) : QPointF(17.5, 18.0));
    p.setRenderHint(QPainter::Antialiasing, false);
    const Bevel raised{QColor(128, 128, 128), QColor(24, 24, 24), QColor(72, 72, 72), QColor(40, 40, 40)};
    const Bevel sunk{QColor(24, 24, 24), QColor(128, 128, 128), QColor(40, 40, 40), QColor(72, 72, 72)};
    bevel(p, pressed ? sunk : raised);
    return img;
}

} // namespace

QImage glassesRaised() { return glasses(false); }
QImage glassesPressed() { return glasses(true); }
QImage previewRaised() { return preview(false); }
QImage previewPressed() { return preview(true); }

QImage backButton()
{
    QImage img = face(kFace);
    QPainter p(&img);
    paintBackArrow(p);
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    bevel(p, kGreyRaised);
    return img;
}

} // namespace art::trajec
