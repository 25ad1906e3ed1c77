#include "resources/art/art.h"

namespace art {

std::span<const Entry> lecturePictures() { return {}; }

} // namespace art
