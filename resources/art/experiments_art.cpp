/*
 * Maps each picture key of two experiments to its drawing function, in one static table of eight
 * entries returned as a span.
 */
#include "resources/art/art.h"
#include "resources/art/experiments_pictures.h"

#include <array>

namespace art {

std::span<const Entry> experimentsPictures()
{
    // The prefixes "eclairs." and "ombre." separate the two experiments' pictures.
    static const std::array<Entry, 8> table = {{
        {"eclairs.stopwatch", &experiments::stopwatch},
        {"eclairs.bolt", &experiments::bolt},
        {"eclairs.ear", &experiments::ear},
        {"eclairs.checkDeep", &experiments::checkDeep},
        {"eclairs.checkShallow", &experiments::checkShallow},
        {"ombre.globe", &experiments::globe},
        {"ombre.arrow", &experiments::arrow},
        {"ombre.hand", &experiments::hand},
    }};
    return table;
}

} // namespace art
