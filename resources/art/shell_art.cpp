/*
 * Names each picture of the main, tip and about windows with a key and the function that draws it.
 * shellPictures hands out a view of one table, built on the first call, and a picture is made only
 * when a caller runs its entry's function.
 */
#include "resources/art/art.h"
#include "resources/art/shell_paint.h"

#include <array>

namespace art {

std::span<const Entry> shellPictures()
{
    // The same function serves as the window icon and as the about box's bolt.
    static const std::array<Entry, 20> table{{
        {"form1.icon", &shell::mainIcon},
        {"form1.helpButton", &shell::helpButton},
        {"form1.infoButton", &shell::infoButton},
        {"form1.boltButton", &shell::boltButton},
        {"form1.personaButton", &shell::personaButton},
        {"form1.ship", &shell::ship},
        {"form1.creditRed", &shell::creditRed},
        {"form1.creditYellow", &shell::creditYellow},
        {"form1.doorRaised", &shell::doorRaised},
        {"form1.doorPressed", &shell::doorPressed},
        {"form1.title", &shell::titlePicture},
        {"tip.bulb", &shell::tipBulb},
        {"tip.bubble", &shell::tipBubble},
        {"tip.portraitClosed", &shell::portraitClosed},
        {"tip.portraitOpen", &shell::portraitOpen},
        {"tip.portraitTurned", &shell::portraitTurned},
        {"about.bolt", &shell::mainIcon},
        {"about.book", &shell::aboutBook},
        {"about.cdrom", &shell::aboutCdrom},
        {"about.magnifier", &shell::aboutMagnifier},
    }};
    return table;
}

} // namespace art
