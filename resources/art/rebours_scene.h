#pragma once
// Where the Moon, its shadow and the Earth lie in the countdown's window, in
// window pixels: the cone is painted across two pictures and must meet itself.
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

namespace art::rebours::scene {

// The top-left corners of the Moon's and the Earth's pictures in the window.
inline constexpr QPointF kMoonPicture{160, 96};
inline constexpr QPointF kEarthPicture{272, 64};

inline constexpr QPointF kMoonCentre{183, 126};
inline constexpr double kMoonRadius = 20;
inline constexpr QPointF kEarthCentre{334, 133};
inline constexpr double kEarthRadius = 50;

// The umbra narrows from the Moon's rim to a point just inside the Earth's limb.
QPolygonF umbra();
// The penumbra widens from the Moon to a broad patch of the Earth.
QPolygonF penumbra();

} // namespace art::rebours::scene

namespace art::rebours {

// Both cones, in window pixels; the Earth paints the part its picture covers.
void paintShadow(QPainter& p);

} // namespace art::rebours
