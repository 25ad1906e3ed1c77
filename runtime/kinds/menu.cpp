/*
 * Menu item properties, and the check of a Ctrl shortcut: the stored shortcut character, lowered,
 * must equal the given letter, and an item with no shortcut never matches.
 */
#include "runtime/kinds/menu.h"

namespace rt {

QString Menu::caption() { touch(); return state().caption; }
void Menu::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }
bool Menu::checked() { touch(); return state().checked; }
void Menu::setChecked(bool c) { touch(); state().checked = c; refresh(); }

bool Menu::answersShortcut(QChar letter) const
{
    return stored().shortcut && QChar(QLatin1Char(stored().shortcut)).toLower() == letter;
}

} // namespace rt
