/*
 * Pairs each "big." picture name with the lecture function that paints it; the table is static, so
 * the returned span stays valid after the call.
 */
#include "resources/art/art.h"
#include "resources/art/lecture_pictures.h"

#include <array>

namespace art {

std::span<const Entry> lecturePictures()
{
    // Keep the size 11 equal to the number of entries listed when adding or removing pictures.
    static const std::array<Entry, 11> table = {{
        {"big.monitor", &lecture::monitor},
        {"big.bannerBigBang", &lecture::bannerBigBang},
        {"big.bannerFuture", &lecture::bannerFuture},
        {"big.question", &lecture::question},
        {"big.infinity", &lecture::infinity},
        {"big.galaxy", &lecture::galaxy},
        {"big.galaxyTurned", &lecture::galaxyTurned},
        {"big.darkMass", &lecture::darkMass},
        {"big.ball", &lecture::ball},
        {"big.ground", &lecture::ground},
        {"big.universes", &lecture::universes},
    }};
    return table;
}

} // namespace art
