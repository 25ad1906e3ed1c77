/*
 * Quantises a picture to a fixed palette with dithering, then returns it as a premultiplied ARGB
 * image.
 */
#include "resources/art/conv_pictures.h"

namespace art::conv {

QImage toPalette(const QImage& img, const QList<QRgb>& palette)
{
    // ThresholdAlphaDither leaves each pixel either fully opaque or fully clear.
    const QImage indexed = img.convertToFormat(QImage::Format_ARGB32)
                               .convertToFormat(QImage::Format_Indexed8, palette,
                                                Qt::DiffuseDither | Qt::ThresholdAlphaDither);
    return indexed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace art::conv
