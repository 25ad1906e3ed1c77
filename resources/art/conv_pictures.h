#pragma once
// Drawing functions behind the picture table of the light-year converter and
// of the velocity-by-medium window.
#include <QImage>
#include <QList>
#include <QRgb>

namespace art::conv {

// Light-year converter.
QImage starfield();
QImage globeIcon();
QImage retourRaised();
QImage retourPressed();

// Velocity by medium.
QImage velocityTable();
QImage okMark();
QImage okMarkHover();
QImage helpMark();
QImage helpMarkHover();

// Reduces a picture to a fixed palette, the way a 16- or 256-colour bitmap
// of the period stored it; error diffusion keeps gradients smooth.
QImage toPalette(const QImage& img, const QList<QRgb>& palette);

} // namespace art::conv
