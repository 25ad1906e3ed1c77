/*
 * Pairs each picture key of the converter and the velocity-by-medium window with the conv function
 * that draws it, in one static table of nine entries returned as a span.
 */
#include "resources/art/art.h"
#include "resources/art/conv_pictures.h"

#include <array>

namespace art {

std::span<const Entry> convPictures()
{
    // Keys prefixed "infos." name the velocity-window pictures.
    static const std::array<Entry, 9> table = {{
        {"conv.starfield", &conv::starfield},
        {"conv.icon", &conv::globeIcon},
        {"conv.retourRaised", &conv::retourRaised},
        {"conv.retourPressed", &conv::retourPressed},
        {"infos.table", &conv::velocityTable},
        {"infos.ok", &conv::okMark},
        {"infos.okHover", &conv::okMarkHover},
        {"infos.help", &conv::helpMark},
        {"infos.helpHover", &conv::helpMarkHover},
    }};
    return table;
}

} // namespace art
