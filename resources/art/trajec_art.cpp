#include "resources/art/art.h"

namespace art {

std::span<const Entry> trajecPictures() { return {}; }

} // namespace art
