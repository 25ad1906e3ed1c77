// The computer monitor on whose screen the lecture is "typed": a light-grey
// case with bevelled edges, a sunken black screen and a chin that carries
// the maker's plate, the power button and its green light.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art::lecture {
namespace {

constexpr QRectF kCase(0.5, 0.5, 257.0, 232.0);
constexpr QRectF kBezel(19.5, 17.5, 219.0, 182.0);
constexpr QRectF kScreen(24.0, 22.0, 210.0, 173.0);

void paintCase(QPainter& p)
{
    QLinearGradient face(0, 0, 258, 233);
    face.setColorAt(0.0, QColor(0xEC, 0xEC, 0xE6));
    face.setColorAt(0.55, QColor(0xD6, 0xD6, 0xCE));
    face.setColorAt(1.0, QColor(0xB8, 0xB8, 0xB0));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(kCase, 9, 9);
    // Raised edge: light above and to the left, shade below and to the right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1.4));
    p.drawRoundedRect(kCase.adjusted(1.8, 1.8, -2.6, -2.6), 8, 8);
    p.setPen(QPen(QColor(0x88, 0x88, 0x84), 1.2));
    QPainterPath shade;
    shade.moveTo(kCase.right() - 2.2, kCase.top() + 10);
    shade.lineTo(kCase.right() - 2.2, kCase.bottom() - 10);
    shade.quadTo(kCase.right() - 2.2, kCase.bottom() - 2.2, kCase.right() - 10, kCase.bottom() - 2.2);
    shade.lineTo(kCase.left() + 10, kCase.bottom() - 2.2);
    p.drawPath(shade);
}

void paintScreen(QPainter& p)
{
    // The screen sits in a sunken frame: shade above and left, light below and right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x7C));
    p.drawRoundedRect(kBezel, 7, 7);
    p.setBrush(QColor(0xFA, 0xFA, 0xF6));
    p.drawRoundedRect(kBezel.adjusted(2.5, 2.5, 0, 0), 7, 7);
    p.setBrush(QColor(0xA8, 0xA8, 0xA2));
    p.drawRoundedRect(kBezel.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(kScreen, 8, 8);
    // A faint glare on the curved glass, kept away from the text.
    QRadialGradient glare(QPointF(kScreen.left() + 14, kScreen.top() + 10), 26);
    glare.setColorAt(0.0, QColor(0x50, 0x58, 0x58, 0x60));
    glare.setColorAt(1.0, QColor(0x50, 0x58, 0x58, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawRoundedRect(kScreen.adjusted(1, 1, -1, -1), 7, 7);
}

void paintChin(QPainter& p)
{
    // Maker's plate with two grooves.
    const QRectF plate(22.5, 207.5, 46.0, 13.0);
    p.setPen(QPen(QColor(0x80, 0x80, 0x7C), 1.0));
    p.setBrush(QColor(0xC4, 0xC4, 0xBC));
    p.drawRect(plate);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1.0));
    p.drawLine(QPointF(plate.left() + 1, plate.bottom() + 1), QPointF(plate.right() + 1, plate.bottom() + 1));
    p.setPen(QPen(QColor(0x60, 0x60, 0x5C), 1.0));
    for (qreal y : {211.5, 216.5})
        p.drawLine(QPointF(plate.left() + 4, y), QPointF(plate.right() - 4, y));

    // Ventilation slots along the middle of the chin.
    for (int i = 0; i < 9; ++i) {
        const qreal x = 92.5 + i * 8;
        p.setPen(QPen(QColor(0x70, 0x70, 0x6C), 1.0));
        p.drawLine(QPointF(x, 209), QPointF(x, 220));
        p.setPen(QPen(QColor(0xF4, 0xF4, 0xF0), 1.0));
        p.drawLine(QPointF(x + 1, 209), QPointF(x + 1, 220));
    }

    // The power button, then its light.
    const QRectF button(201.5, 207.5, 16.0, 12.0);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    p.setBrush(QColor(0xCC, 0xCC, 0xC6));
    p.drawRoundedRect(button, 2, 2);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1.0));
    p.drawLine(QPointF(button.left() + 1.5, button.top() + 1.5), QPointF(button.right() - 1.5, button.top() + 1.5));

    QRadialGradient led(QPointF(231.5, 212.5), 5.0, QPointF(230.3, 211.3));
    led.setColorAt(0.0, QColor(0xC8, 0xFF, 0xA0));
    led.setColorAt(0.5, QColor(0x20, 0xE0, 0x20));
    led.setColorAt(1.0, QColor(0x00, 0x70, 0x00));
    p.setPen(QPen(QColor(0x20, 0x30, 0x20), 0.8));
    p.setBrush(led);
    p.drawEllipse(QPointF(231.5, 213.5), 3.6, 3.6);
}

} // namespace

QImage monitor()
{
    QImage img = shell::canvas(258, 233, kGround);
    QPainter p(&img);
    shell::smooth(p);
    paintCase(p);
    paintScreen(p);
    paintChin(p);
    return img;
}

} // namespace art::lecture
