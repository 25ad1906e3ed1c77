#pragma once
// Drawing functions behind the eclipse preview's picture table.
#include <QImage>

namespace art::soleil {

// The Sun as seen from a town at the eclipse's maximum, 73 x 73 pixels.
QImage crescentLowerRight();
QImage crescentBroadest();
QImage crescentBroad();
QImage crescentMedium();
QImage crescentNarrow();
QImage crescentThin();
QImage crescentBroken();
QImage specks();
QImage arcTop();
QImage totale();

// The black arrow from the town list to the preview frame.
QImage arrow();

// The picture reduced to the sixteen colours of the standard desktop palette,
// as the program's bitmaps were stored.
QImage sixteenColours(const QImage& image);

} // namespace art::soleil
