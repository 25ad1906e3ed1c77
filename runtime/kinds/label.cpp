/*
 * A label's caption property; its access key moves the focus on to the next control.
 */
#include "runtime/kinds/label.h"

namespace rt {

QString Label::caption() { touch(); return state().caption; }
void Label::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }

bool Label::pressAccessKey()
{
    passFocusOn();
    return true;
}

} // namespace rt
