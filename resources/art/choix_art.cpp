/*
 * Lists the chooser's fourteen pictures by name for art's lookup.
 */
#include "resources/art/art.h"
#include "resources/art/choix_pictures.h"

#include <array>

namespace art {
namespace {

// Fixes the phase at compile time so each moon phase becomes a function with no arguments, as
// DrawFn requires; picture moon1 is phase 0 and moon8 is phase 7.
template <int Phase>
QImage moonPhase() { return choix::moon(Phase); }

} // namespace

std::span<const Entry> choixPictures()
{
    static const std::array<Entry, 14> table = {{
        {"choix.icon", &choix::icon},
        {"choix.moon1", &moonPhase<0>},
        {"choix.moon2", &moonPhase<1>},
        {"choix.moon3", &moonPhase<2>},
        {"choix.moon4", &moonPhase<3>},
        {"choix.moon5", &moonPhase<4>},
        {"choix.moon6", &moonPhase<5>},
        {"choix.moon7", &moonPhase<6>},
        {"choix.moon8", &moonPhase<7>},
        {"choix.bolt", &choix::bolt},
        {"choix.arrow", &choix::arrow},
        {"choix.globe", &choix::globe},
        {"choix.cross", &choix::cross},
        {"choix.crossLit", &choix::crossLit},
    }};
    return table;
}

} // namespace art
