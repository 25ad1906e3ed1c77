/*
 * Maps each countdown picture name to the function that draws it. The array is built once, on the
 * first call, and the returned span views that static array, so it stays valid afterwards.
 */
#include "resources/art/art.h"
#include "resources/art/rebours_pictures.h"

#include <array>

namespace art {

std::span<const Entry> reboursPictures()
{
    static const std::array<Entry, 9> table = {{
        {"rebours.ground", &rebours::ground},
        {"rebours.sunEdge", &rebours::sunEdge},
        {"rebours.earth", &rebours::earth},
        {"rebours.moonShadow", &rebours::moonShadow},
        {"rebours.banner", &rebours::banner},
        {"rebours.mapThumb", &rebours::mapThumb},
        {"rebours.mapThumbPressed", &rebours::mapThumbPressed},
        {"rebours.back", &rebours::backRaised},
        {"rebours.backPressed", &rebours::backPressed},
    }};
    return table;
}

} // namespace art
