#pragma once
// Drawing functions behind the universe lectures' picture table.
#include <QColor>
#include <QImage>

namespace art::lecture {

// The lecture window's face: every bitmap is painted on it, so that the
// pictures sit on the window without a visible edge.
inline const QColor kGround{0xC0, 0xC0, 0xC0};

QImage monitor();
QImage bannerBigBang();
QImage bannerFuture();
QImage question();
QImage infinity();
QImage galaxy();
QImage galaxyTurned();
QImage darkMass();
QImage ball();
QImage ground();
QImage universes();

} // namespace art::lecture
