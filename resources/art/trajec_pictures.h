#pragma once
// Drawing functions behind the picture table of the eclipse path map and of
// the safe-viewing advice.
#include <QImage>
#include <QList>
#include <QRgb>

namespace art::trajec {

QImage map();
QImage corona();
QImage glassesRaised();
QImage glassesPressed();
QImage previewRaised();
QImage previewPressed();
QImage backButton();
QImage adviceDrawing();

// Brings a picture down to the few colours of a palette bitmap of the
// period; a diffused dither keeps soft light soft instead of banding it.
QImage reduced(const QImage& img, const QList<QRgb>& palette, bool diffuse);

} // namespace art::trajec
