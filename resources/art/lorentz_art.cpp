#include "resources/art/art.h"

namespace art {

std::span<const Entry> lorentzPictures() { return {}; }

} // namespace art
