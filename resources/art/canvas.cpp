/*
 * Keeps the scale of the drawing under way in one global that blank and setPicturePixel read;
 * ScaleScope sets it and restores the value it replaced, so scopes can nest.
 */
#include "resources/art/canvas.h"

namespace art {
namespace {
int gScale = 1;
} // namespace

int scale() { return gScale; }

QImage blank(QSize size, QImage::Format format)
{
    QImage img(size * gScale, format);
    img.setDevicePixelRatio(gScale);
    return img;
}

void setPicturePixel(QImage& img, int x, int y, QRgb colour)
{
    // At scale 2, picture pixel (3, 4) fills device pixels 6 to 7 across and 8 to 9 down.
    for (int dy = 0; dy < gScale; ++dy)
        for (int dx = 0; dx < gScale; ++dx)
            img.setPixel(x * gScale + dx, y * gScale + dy, colour);
}

ScaleScope::ScaleScope(int deviceScale) : previous_(gScale) { gScale = deviceScale; }

ScaleScope::~ScaleScope() { gScale = previous_; }

} // namespace art
