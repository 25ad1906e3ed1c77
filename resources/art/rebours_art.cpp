#include "resources/art/art.h"

namespace art {

std::span<const Entry> reboursPictures() { return {}; }

} // namespace art
