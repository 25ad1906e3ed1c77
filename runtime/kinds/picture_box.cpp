/*
 * Reads and writes the picture box's picture; writing refreshes the view.
 */
#include "runtime/kinds/picture_box.h"

namespace rt {

Picture PictureBox::picture() { touch(); return state().picture; }
void PictureBox::setPicture(Picture p) { touch(); state().picture = std::move(p); refresh(); }

} // namespace rt
