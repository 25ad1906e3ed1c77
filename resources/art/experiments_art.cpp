#include "resources/art/art.h"

namespace art {

std::span<const Entry> experimentsPictures() { return {}; }

} // namespace art
