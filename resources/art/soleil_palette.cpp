// The sixteen colours of the standard desktop palette: the preview's bitmaps
// were stored with no others, so soft edges fall on olive or grey steps.
#include "resources/art/soleil_pictures.h"

#include <QColor>
#include <array>
#include <limits>

namespace art::soleil {
namespace {

const std::array<QRgb, 16> kPalette = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
};

QRgb nearest(QRgb c)
{
    QRgb best = kPalette[0];
    int bestDistance = std::numeric_limits<int>::max();
    for (QRgb p : kPalette) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

} // namespace

QImage sixteenColours(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = nearest(line[x] | 0xFF000000u);
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace art::soleil
