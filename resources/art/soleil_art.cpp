/*
 * Registers the eleven eclipse-preview drawing functions under keys prefixed "soleil." and returns
 * them as one read-only span.
 */
#include "resources/art/art.h"
#include "resources/art/soleil_pictures.h"

#include <array>

namespace art {

std::span<const Entry> soleilPictures()
{
    // A function-local static is built once and outlives each call, so the span returned below
    // stays valid.
    static const std::array<Entry, 11> table = {{
        {"soleil.crescentLowerRight", &soleil::crescentLowerRight},
        {"soleil.crescentBroadest", &soleil::crescentBroadest},
        {"soleil.crescentBroad", &soleil::crescentBroad},
        {"soleil.crescentMedium", &soleil::crescentMedium},
        {"soleil.crescentNarrow", &soleil::crescentNarrow},
        {"soleil.crescentThin", &soleil::crescentThin},
        {"soleil.crescentBroken", &soleil::crescentBroken},
        {"soleil.specks", &soleil::specks},
        {"soleil.totale", &soleil::totale},
        {"soleil.arcTop", &soleil::arcTop},
        {"soleil.arrow", &soleil::arrow},
    }};
    return table;
}

} // namespace art
