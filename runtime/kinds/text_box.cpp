/*
 * Reads and writes the text box's caption; writing refreshes the view.
 */
#include "runtime/kinds/text_box.h"

namespace rt {

QString TextBox::text() { touch(); return state().caption; }
void TextBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }

} // namespace rt
