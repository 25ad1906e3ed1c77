#include "resources/art/art.h"

namespace art {

std::span<const Entry> choixPictures() { return {}; }

} // namespace art
