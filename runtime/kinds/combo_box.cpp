/*
 * Reads a combo box's text, its items and the text's position among them.
 */
#include "runtime/kinds/combo_box.h"

namespace rt {

QString ComboBox::text() { touch(); return state().caption; }
void ComboBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }
QStringList ComboBox::list() { touch(); return stored().items; }
int ComboBox::listIndex()
{
    touch();
    // Gives -1 when the text matches no item exactly.
    return int(stored().items.indexOf(state().caption));
}

} // namespace rt
