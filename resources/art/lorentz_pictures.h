#pragma once
// Drawing functions behind the Lorentz lab's picture table.
#include <QImage>

namespace art::lorentz {

QImage paper();
QImage bulbLit();
QImage bulbOff();
QImage closeRaised();
QImage closePressed();
QImage arrowRed();
QImage arrowPurpleRight();
QImage arrowGreenDown();

} // namespace art::lorentz
