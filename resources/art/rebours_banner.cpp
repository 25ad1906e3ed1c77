// The banner across the top of the countdown: an arched first line and a
// straight second one, in orange lettering with a dark relief, on navy.
#include "resources/art/rebours_pictures.h"
#include "resources/art/shell_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace art::rebours {
namespace {

const QColor kOrangeLight(0xFF, 0xC0, 0x40);
const QColor kOrangeDeep(0xE0, 0x60, 0x00);
const QColor kRelief(0x00, 0x00, 0x30);

// The letters laid one by one on an arc that rises in the middle, each
// turned to follow it, like the word-art titles of the time.
QPainterPath arched(const QString& text, const QFont& font, QPointF centre, double radius)
{
    const QFontMetricsF metrics(font);
    const double total = metrics.horizontalAdvance(text);
    double along = -total / 2;
    QPainterPath path;
    for (const QChar ch : text) {
        const double advance = metrics.horizontalAdvance(ch);
        const double angle = (along + advance / 2) / radius;   // radians from the top
        QPainterPath glyph;
        glyph.addText(-advance / 2, 0, font, QString(ch));
        QTransform t;
        t.translate(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
        t.rotateRadians(angle);
        path.addPath(t.map(glyph));
        along += advance;
    }
    return path;
}

void paintLetters(QPainter& p, const QPainterPath& letters, double top, double bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRelief);
    p.drawPath(letters.translated(1.0, 1.0));
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0.0, kOrangeLight);
    fill.setColorAt(1.0, kOrangeDeep);
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x80, 0x30, 0x00), 0.35));
    p.drawPath(letters);
}

} // namespace

QImage banner()
{
    return shell::supersampled(QSize(297, 76), QSizeF(297, 76), kNavy, 4, [](QPainter& p) {
        QFont title(QStringLiteral("URW Bookman"));
        title.setPixelSize(23);
        title.setBold(true);
        title.setItalic(true);
        const QPainterPath first =
            arched(QStringLiteral("Eclipse totale de soleil,"), title, QPointF(148.5, 622), 600);
        paintLetters(p, first, 4, 40);

        QFont line(QStringLiteral("URW Bookman"));
        line.setPixelSize(14);
        line.setItalic(true);
        QPainterPath second;
        second.addText(0, 0, line, QStringLiteral("le compte à rebours a déjà commençé..."));
        const QRectF box = second.boundingRect();
        // The foot of the line rests on the Earth's picture that closes the banner's corner.
        second.translate((297 - box.width()) / 2 - box.left(), 59);
        paintLetters(p, second, 47, 63);
    });
}

} // namespace art::rebours
