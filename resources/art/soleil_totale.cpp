// "Eclipse totale" in white italics on the black sky, each letter shaded grey
// below and to the right, the lettering of title cards of the time.
#include "resources/art/soleil_pictures.h"
#include "resources/art/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace art::soleil {

QImage totale()
{
    constexpr int kSize = 73;
    QImage img = blank(QSize(kSize, kSize), QImage::Format_ARGB32);
    img.fill(Qt::black);

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(20);
    font.setBold(true);
    font.setItalic(true);
    const QFontMetricsF fm(font);

    const QString words[] = {QStringLiteral("Eclipse"), QStringLiteral("totale")};
    const double baselines[] = {31.0, 54.0};

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        QPainterPath path;
        const double x = (kSize - fm.horizontalAdvance(words[i])) / 2.0;
        path.addText(x, baselines[i], font, words[i]);
        // Shading: a grey relief below and to the right, the white letter on top.
        p.setBrush(QColor(0x80, 0x80, 0x80));
        p.drawPath(path.translated(1.5, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    p.end();
    return sixteenColours(img);
}

} // namespace art::soleil
