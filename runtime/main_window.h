#pragma once
// The window the program comes back to. The other windows show it again when
// they close and open beside it, yet it lies above them (its menus open
// them), so they reach it through here rather than through its class; the
// program names it once at start-up.
#include "runtime/form.h"

#include <QPointF>
#include <optional>

namespace rt {

// How to reach the main window: its one instance, created on first reference.
void setMainWindow(Form& (*mainWindow)());

// Shows the main window, loading it first when it was unloaded.
void showMainWindow();

// Where the main window's frame stands (left, top, in twips) while it is
// loaded; nothing while it is not, so that asking never loads it unseen.
std::optional<QPointF> mainWindowPlace();

} // namespace rt
