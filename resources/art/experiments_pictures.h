#pragma once
// Drawing functions behind the picture table of the lightning and two-click
// experiments.
#include <QImage>

namespace art::experiments {

// The lightning experiment.
QImage stopwatch();
QImage bolt();
QImage ear();
QImage checkDeep();
QImage checkShallow();

// The two-click experiment.
QImage globe();
QImage arrow();
QImage hand();

} // namespace art::experiments
