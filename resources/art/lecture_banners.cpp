// The title banners of the two lectures: the title in black bold italic
// letters on a band that fades from teal to white.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace art::lecture {
namespace {

QImage banner(int height, const QString& title)
{
    QImage img = shell::canvas(448, height, kGround);
    QPainter p(&img);
    shell::smooth(p);
    // The window shows only the first 391 pixels: the band is nearly white there.
    QLinearGradient band(0, 0, 448, 0);
    band.setColorAt(0.0, QColor(0x00, 0x80, 0x80));
    band.setColorAt(0.45, QColor(0x70, 0xC0, 0xC0));
    band.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(QRect(0, 0, 448, height), band);
    // A dark rule under the band, and a light one above it.
    p.setPen(QPen(QColor(0x00, 0x40, 0x40), 1));
    p.drawLine(QPointF(0, height - 0.5), QPointF(448, height - 0.5));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xA0), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(448, 0.5));

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(height * 7 / 10);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath letters;
    letters.addText(0, 0, font, title);
    const QRectF box = letters.boundingRect();
    letters.translate(12 - box.left(), (height - box.height()) / 2.0 - box.top() - 1);
    // A light relief under the letters keeps them readable on the dark teal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xB0));
    p.drawPath(letters.translated(1.2, 1.2));
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(letters);
    return img;
}

} // namespace

QImage bannerBigBang() { return banner(40, QStringLiteral("du Big-Bang à nos jours")); }
QImage bannerFuture() { return banner(38, QStringLiteral("de nos jours à …")); }

} // namespace art::lecture
