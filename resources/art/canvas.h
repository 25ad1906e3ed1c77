#pragma once
// Every picture is drawn in its own pixels. For screens that show two device
// pixels per picture pixel the same drawing runs once more at twice the size:
// the images it starts from carry the scale as their device pixel ratio, so a
// painter on them keeps drawing in the picture's own coordinates.
#include <QImage>
#include <QSize>

namespace art {

// Device pixels per picture pixel in the drawing under way: 1 or 2.
int scale();

// A picture-sized image with scale() times as many device pixels each way.
// Like a QImage just constructed, its pixels are not set.
QImage blank(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Sets one picture pixel: a square of scale() device pixels each way.
void setPicturePixel(QImage& img, int x, int y, QRgb colour);

// While it lives, pictures are drawn at `deviceScale` (the renderer's business).
class ScaleScope {
public:
    explicit ScaleScope(int deviceScale);
    ~ScaleScope();
    ScaleScope(const ScaleScope&) = delete;
    ScaleScope& operator=(const ScaleScope&) = delete;

private:
    int previous_;
};

} // namespace art
