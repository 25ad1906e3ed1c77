/*
 * Keeps how to reach the main window and reaches it only on demand.
 */
#include "runtime/main_window.h"

#include <QtGlobal>

namespace rt {
namespace {

Form& (*reach)() = nullptr;

Form& mainWindow()
{
    // Any call made before setMainWindow stops the program.
    if (!reach)
        qFatal("no main window was named before a window asked for it");
    return reach();
}

} // namespace

void setMainWindow(Form& (*mainWindow)()) { reach = mainWindow; }

void showMainWindow() { mainWindow().Show(); }

std::optional<QPointF> mainWindowPlace()
{
    Form& w = mainWindow();
    // Gives nothing for an unloaded window, so asking where it stands does not load it.
    if (!w.isLoaded())
        return std::nullopt;
    return QPointF(w.left(), w.top());
}

} // namespace rt
