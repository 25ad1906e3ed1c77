// Handwriting in blue ink on the lab sheet. A chancery italic stands in for
// the pen; strokes the font cannot give (the underline, the radical) are drawn.
#include "resources/art/lorentz_handwriting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

namespace art::lorentz {
namespace {

const QColor kInk(0x1C, 0x2C, 0x8C);

QFont pen(qreal pixelSize)
{
    QFont f;
    f.setFamilies({QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                   QStringLiteral("Zapf Chancery"), QStringLiteral("Nimbus Roman")});
    f.setStyleHint(QFont::Cursive);
    f.setItalic(true);
    f.setPixelSize(int(pixelSize));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Notes are paler than the title: they must not compete with the controls.
QColor fadedInk(qreal alpha)
{
    QColor c = kInk;
    c.setAlphaF(float(alpha));
    return c;
}

// A pen stroke swells in the middle and thins at both ends.
void stroke(QPainter& p, QPointF from, QPointF to, qreal sag, qreal width, const QColor& ink)
{
    const QPointF mid = (from + to) / 2 + QPointF(0, sag);
    const QPointF thick(0, width / 2);
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(mid - thick * 2, to);
    path.quadTo(mid + thick * 2, from);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

void write(QPainter& p, QPointF at, qreal angle, qreal size, const QString& text, const QColor& ink)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setFont(pen(size));
    p.setPen(ink);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

// "t = T·√(1−v²/c²)" with a real radical: the pen draws the sign and carries
// the bar over the whole quantity under it.
void writeDilation(QPainter& p, QPointF at, qreal size, const QColor& ink)
{
    p.save();
    p.translate(at);
    p.rotate(-0.6);
    const QFont f = pen(size);
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(ink);
    const QString head = QStringLiteral("t = T\u00B7");
    const QString under = QStringLiteral("(1\u2212v\u00B2/c\u00B2)");
    p.drawText(QPointF(0, 0), head);
    const qreal x0 = fm.horizontalAdvance(head) + 1.0;
    const qreal top = -fm.ascent() * 0.96;
    const qreal w = fm.horizontalAdvance(under);
    QPainterPath sign;
    sign.moveTo(x0, -size * 0.30);
    sign.lineTo(x0 + 1.6, -size * 0.36);
    sign.lineTo(x0 + 3.4, size * 0.12);
    sign.lineTo(x0 + 6.0, top);
    sign.quadTo(x0 + 6.0 + w / 2, top - 0.8, x0 + 8.0 + w, top + 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.setPen(ink);
    p.drawText(QPointF(x0 + 6.5, 0), under);
    p.restore();
}

} // namespace

void writeTitle(QPainter& p)
{
    const QString title = QStringLiteral("La th\u00E9orie de Lorentz");
    constexpr qreal size = 34;
    write(p, QPointF(63, 32), -0.5, size, title, kInk);
    const qreal width = QFontMetricsF(pen(size)).horizontalAdvance(title);
    stroke(p, QPointF(60, 38.5), QPointF(64 + width, 36.5), 0.9, 1.7, kInk);
}

void writeCornerNotes(QPainter& p)
{
    const QColor note = fadedInk(0.62);
    write(p, QPointF(354, 16), -2.0, 17, QStringLiteral("E = mc\u00B2"), note);
    write(p, QPointF(346, 32), -0.8, 16, QStringLiteral("\u0394t' = \u03B3 \u0394t"), note);
    writeDilation(p, QPointF(58, 307), 16, note);
    write(p, QPointF(292, 304), -1.0, 16, QStringLiteral("c = 300 000 km/s"), note);
}

} // namespace art::lorentz
