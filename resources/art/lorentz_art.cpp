#include "resources/art/art.h"
#include "resources/art/lorentz_pictures.h"

#include <array>

namespace art {

std::span<const Entry> lorentzPictures()
{
    // The slider's pointer is the same purple arrow as the one beside the speed box.
    static const std::array<Entry, 9> table = {{
        {"lorentz.paper", &lorentz::paper},
        {"lorentz.bulbLit", &lorentz::bulbLit},
        {"lorentz.bulbOff", &lorentz::bulbOff},
        {"lorentz.closeRaised", &lorentz::closeRaised},
        {"lorentz.closePressed", &lorentz::closePressed},
        {"lorentz.arrowRed", &lorentz::arrowRed},
        {"lorentz.arrowPurpleRight", &lorentz::arrowPurpleRight},
        {"lorentz.arrowGreenDown", &lorentz::arrowGreenDown},
        {"lorentz.arrowPurpleSlider", &lorentz::arrowPurpleRight},
    }};
    return table;
}

} // namespace art
