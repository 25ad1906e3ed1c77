/*
 * A frame's caption read, and its access key passing the focus on.
 */
#include "runtime/kinds/frame.h"

namespace rt {

QString Frame::caption() { touch(); return state().caption; }

bool Frame::pressAccessKey()
{
    passFocusOn();
    return true;
}

} // namespace rt
