// The ball thrown up on page 4 of the second lecture, and the wooden ground
// it falls back on.
#include "resources/art/lecture_pictures.h"
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art::lecture {

QImage ball()
{
    return shell::supersampled(QSize(20, 20), QSizeF(20, 20), kGround, 6, [](QPainter& p) {
        const QPointF centre(10.0, 10.0);
        QRadialGradient shine(centre, 9.4, QPointF(7.0, 6.2));
        shine.setColorAt(0.0, QColor(0xFF, 0xE8, 0xE0));
        shine.setColorAt(0.18, QColor(0xFF, 0x50, 0x40));
        shine.setColorAt(0.7, QColor(0xD0, 0x00, 0x00));
        shine.setColorAt(1.0, QColor(0x68, 0x00, 0x00));
        p.setPen(QPen(QColor(0x50, 0x00, 0x00), 0.6));
        p.setBrush(shine);
        p.drawEllipse(centre, 9.2, 9.2);
        // The sharp glint of a lamp on the varnish.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xE8));
        p.drawEllipse(QPointF(6.6, 5.8), 1.6, 1.2);
    });
}

QImage ground()
{
    return shell::supersampled(QSize(93, 48), QSizeF(93, 48), kGround, 3, [](QPainter& p) {
        // Three planks running across, light brown with darker grain.
        const QColor planks[] = {QColor(0xD2, 0xA2, 0x6A), QColor(0xC8, 0x96, 0x5E), QColor(0xD8, 0xAA, 0x72)};
        constexpr qreal kPlank = 16.0;
        for (int i = 0; i < 3; ++i) {
            const QRectF r(0, i * kPlank, 93, kPlank);
            QLinearGradient wood(r.topLeft(), r.bottomLeft());
            wood.setColorAt(0.0, planks[i].lighter(108));
            wood.setColorAt(1.0, planks[i].darker(108));
            p.fillRect(r, wood);
            // Grain: long wavy lines, each plank with its own phase.
            for (int g = 0; g < 6; ++g) {
                QPainterPath line;
                const qreal y0 = r.top() + 1.5 + g * 2.5;
                for (int x = 0; x <= 93; x += 3) {
                    const qreal y = y0 + 0.9 * std::sin(x / (9.0 + g) + i * 1.7 + g) +
                                    0.5 * std::sin(x / 3.7 + g * 2.3);
                    if (x == 0)
                        line.moveTo(x, y);
                    else
                        line.lineTo(x, y);
                }
                p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A, 0x70 + 0x14 * (g % 3)), 0.6));
                p.setBrush(Qt::NoBrush);
                p.drawPath(line);
            }
            // The seam under each plank.
            p.setPen(QPen(QColor(0x6A, 0x40, 0x18), 1.0));
            p.drawLine(QPointF(0, r.bottom() - 0.5), QPointF(93, r.bottom() - 0.5));
        }
        // A knot in the middle plank.
        QRadialGradient knot(QPointF(64, 24), 4.0);
        knot.setColorAt(0.0, QColor(0x6A, 0x3E, 0x16));
        knot.setColorAt(0.6, QColor(0x9A, 0x66, 0x30));
        knot.setColorAt(1.0, QColor(0x9A, 0x66, 0x30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(knot);
        p.drawEllipse(QPointF(64, 24), 5.5, 3.0);
        // The top edge catches the light: the surface the ball lands on.
        p.setPen(QPen(QColor(0xF4, 0xD8, 0xA8), 1.2));
        p.drawLine(QPointF(0, 0.6), QPointF(93, 0.6));
    });
}

} // namespace art::lecture
