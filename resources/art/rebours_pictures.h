#pragma once
// Drawing functions behind the countdown's picture table. All are opaque
// bitmaps on the window's navy, so that they melt into one scene.
#include <QColor>
#include <QImage>

namespace art::rebours {

// The window's background colour.
inline const QColor kNavy{0x00, 0x00, 0x80};

QImage ground();
QImage sunEdge();
QImage earth();
QImage moonShadow();
QImage banner();
QImage mapThumb();
QImage mapThumbPressed();
QImage backRaised();
QImage backPressed();

} // namespace art::rebours
