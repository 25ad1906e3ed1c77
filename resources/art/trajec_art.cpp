/*
 * Registers the map window's eight drawing functions under their keys and defines reduced, which
 * maps an image onto a fixed palette.
 */
#include "resources/art/art.h"
#include "resources/art/trajec_pictures.h"

#include <array>

namespace art {

std::span<const Entry> trajecPictures()
{
    // The advice drawing is filed under the "voir." prefix, not "trajec.", so lookups must use
    // that key.
    static const std::array<Entry, 8> table = {{
        {"trajec.map", &trajec::map},
        {"trajec.corona", &trajec::corona},
        {"trajec.glasses", &trajec::glassesRaised},
        {"trajec.glassesPressed", &trajec::glassesPressed},
        {"trajec.preview", &trajec::previewRaised},
        {"trajec.previewPressed", &trajec::previewPressed},
        {"trajec.back", &trajec::backButton},
        {"voir.drawing", &trajec::adviceDrawing},
    }};
    return table;
}

namespace trajec {

QImage reduced(const QImage& img, const QList<QRgb>& palette, bool diffuse)
{
    // True diffuse requests error-diffusion dithering; false requests threshold dithering.
    const Qt::ImageConversionFlags flags = Qt::ColorOnly | (diffuse ? Qt::DiffuseDither : Qt::ThresholdDither);
    // Converting to RGB32 first drops alpha, so only opaque colour is indexed; the result returns
    // as premultiplied ARGB.
    return img.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, flags)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace trajec

} // namespace art
