/*
 * An image's picture property; a write refreshes the control.
 */
#include "runtime/kinds/image.h"

namespace rt {

Picture Image::picture() { touch(); return state().picture; }
void Image::setPicture(Picture p) { touch(); state().picture = std::move(p); refresh(); }

} // namespace rt
