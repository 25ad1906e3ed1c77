#include "resources/art/art.h"

namespace art {

std::span<const Entry> soleilPictures() { return {}; }

} // namespace art
