/*
 * Wires the OK button so that a click unloads the advice window; that is its only behaviour.
 */
#include "eclipse/frmVoir.h"

frmVoir::frmVoir()
    : FormOf({.name = "frmVoir", .caption = "Regarder sans risque les éclipses", .border = rt::Border::FixedToolWindow,
              .showInTaskbar = false, .clientWidth = 5310, .clientHeight = 4215})
{
    Command1.Click = [this] { Command1_Click(); };
}

void frmVoir::Command1_Click() { Unload(); }
