#include "resources/art/art.h"

namespace art {

std::span<const Entry> shellPictures() { return {}; }

} // namespace art
