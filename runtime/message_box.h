#pragma once
// The message box as the windows raise it: the prompt, OK alone, the icon the
// buttons value names, and a width that leaves the whole title readable in
// the title bar the window manager draws above it.
#include <QFont>
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace rt {

// Made, not shown: the caller runs it.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int buttons, const QString& title,
                                            QWidget* parent);

// The face title bars are drawn in, as near as the program can tell.
QFont titleBarFont();
// The narrowest box whose title bar shows `title` whole: the title in that
// face, and room for the bar's icon and buttons.
int widthForTitle(const QString& title);

} // namespace rt
