// The small icons of the main window and the tip window.
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art::shell {

// The same bolt as boltButton, but on a transparent ground rather than the window's grey.
QImage mainIcon()
{
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    paintBolt(p);
    return img;
}

QImage boltButton()
{
    QImage img = canvas(32, 32, kWindowGrey);
    QPainter p(&img);
    paintBolt(p);
    return img;
}

QImage helpButton()
{
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    smooth(p);

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.5, 2.5, 27.0, 21.0), 8.0, 8.0);
    QPainterPath tail;
    tail.moveTo(8.0, 21.0);
    tail.lineTo(5.5, 30.0);
    tail.lineTo(16.0, 21.0);
    tail.closeSubpath();
    // Joining tail and bubble into one simplified path lets a single stroke outline both, with no
    // line across the seam.
    bubble = bubble.united(tail).simplified();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same path shifted by 1.5 and drawn in translucent black before the face.
    p.drawPath(bubble.translated(1.5, 1.5));

    QLinearGradient face(QPointF(0, 2), QPointF(0, 24));
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(225, 230, 240));
    p.setBrush(face);
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.drawPath(bubble);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(21);
    QPainterPath mark;
    // addText places the glyph by its baseline, so its bounding box is measured and moved to put
    // the mark's centre at (16, 13), the middle of the bubble: 2.5 + 27 / 2 and 2.5 + 21 / 2.
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(16.0 - box.center().x(), 13.0 - box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128, 90));
    p.drawPath(mark.translated(0.8, 0.8));
    QLinearGradient ink(QPointF(0, 4), QPointF(0, 22));
    ink.setColorAt(0.0, QColor(40, 90, 255));
    ink.setColorAt(1.0, QColor(0, 0, 190));
    p.setBrush(ink);
    p.drawPath(mark);
    return img;
}

QImage infoButton()
{
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    smooth(p);
    // With the centre at 15.5, a 14-pixel radius spans 1.5 to 29.5, leaving room for the shadow
    // shifted by 1.2.
    const QPointF centre(15.5, 15.5);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(centre + QPointF(1.2, 1.2), 14.0, 14.0);

    // The focal point up and to the left of centre puts the bright part of the disc there,
    // matching the glint.
    QRadialGradient disc(centre, 14.5, QPointF(11.0, 9.0));
    disc.setColorAt(0.0, QColor(90, 120, 230));
    disc.setColorAt(0.55, QColor(10, 30, 160));
    disc.setColorAt(1.0, QColor(0, 0, 90));
    p.setBrush(disc);
    p.setPen(QPen(QColor(0, 0, 50), 1.0));
    p.drawEllipse(centre, 14.0, 14.0);

    // A glint on the upper left of the disc.
    QRadialGradient glint(QPointF(11.0, 8.0), 7.0);
    glint.setColorAt(0.0, QColor(255, 255, 255, 110));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(11.0, 8.0), 7.0, 5.0);

    // The letter, built from a dot and a serifed stem.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.8, 8.3), 2.4, 2.4);
    QPainterPath stem;
    stem.moveTo(12.0, 12.5);
    stem.lineTo(18.0, 12.5);
    stem.lineTo(18.0, 22.0);
    stem.lineTo(20.0, 22.5);
    stem.lineTo(20.0, 24.5);
    stem.lineTo(12.0, 24.5);
    stem.lineTo(12.0, 22.5);
    stem.lineTo(14.0, 22.0);
    stem.lineTo(14.0, 14.5);
    stem.lineTo(12.0, 14.3);
    stem.closeSubpath();
    p.drawPath(stem);
    return img;
}

// Draws the lit bulb at full size; the tip bubble paints the same bulb scaled to 0.9.
QImage tipBulb()
{
    QImage img = canvas(32, 32, Qt::transparent);
    QPainter p(&img);
    paintBulb(p, true);
    return img;
}

} // namespace art::shell
