#pragma once
// The lab sheet's handwritten parts: its title and the notes in its corners.
class QPainter;

namespace art::lorentz {

void writeTitle(QPainter& p);
void writeCornerNotes(QPainter& p);

} // namespace art::lorentz
