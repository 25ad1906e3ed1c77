#pragma once
// Drawing functions behind the experiment chooser's picture table.
#include <QImage>

namespace art::choix {

QImage icon();

// The moon's eight phases, from the new moon (0) round to the waning crescent (7).
QImage moon(int phase);

QImage bolt();
QImage arrow();
QImage globe();

QImage cross();
QImage crossLit();

} // namespace art::choix
