/*
 * Property reads and writes of a command button: each calls touch first, and each write ends with
 * refresh. Value = True and the access key both run Click through the program's dispatch.
 */
#include "runtime/kinds/command_button.h"

#include "runtime/program.h"

namespace rt {

QString CommandButton::caption() { touch(); return state().caption; }
void CommandButton::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }
Picture CommandButton::picture() { touch(); return state().picture; }
void CommandButton::setPicture(Picture p) { touch(); state().picture = std::move(p); refresh(); }

void CommandButton::setValue(bool v)
{
    touch();
    if (v && Click)
        Program::instance().dispatch(Click);
}

bool CommandButton::pressAccessKey()
{
    // Without a widget the focus step is skipped, but Click still runs.
    if (widget())
        widget()->setFocus(Qt::ShortcutFocusReason);
    Program::instance().dispatch(Click);
    return true;
}

} // namespace rt
