#include "resources/art/art.h"

namespace art {

std::span<const Entry> convPictures() { return {}; }

} // namespace art
