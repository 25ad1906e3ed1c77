#pragma once
// Drives windows the way a user does: real Qt mouse and key events, sent
// through the same routing as on screen (offscreen platform).
#include "runtime/program.h"

#include <QPoint>
#include <Qt>

namespace drive {

// Runs code as an event procedure would run (the end rule applies after it).
void run(const std::function<void()>& code);

// The pixel point of a control (its centre, or `at` twips from its corner)
// in its window's coordinates.
QPoint pointOf(rt::Control& c);
QPoint pointOf(rt::Control& c, float xTwips, float yTwips);

void press(rt::Control& c, Qt::MouseButton b = Qt::LeftButton);
void release(rt::Control& c, Qt::MouseButton b = Qt::LeftButton);
void click(rt::Control& c, Qt::MouseButton b = Qt::LeftButton);
void moveOver(rt::Control& c);
// Turns the mouse wheel over the control's centre, towards the user for a
// negative count of notches.
void wheel(rt::Control& c, int notches);
// Points of the window's bare client area, in twips.
void pressAt(rt::Form& f, float xTwips, float yTwips, Qt::MouseButton b = Qt::LeftButton);
void releaseAt(rt::Form& f, float xTwips, float yTwips, Qt::MouseButton b = Qt::LeftButton);
void moveAt(rt::Form& f, float xTwips, float yTwips);

// A key to the window's focused control (or the window itself).
void key(rt::Form& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// Characters typed one by one into the window's focused control.
void type(rt::Form& f, const QString& text);
// Gives the control the focus first.
void typeInto(rt::Control& c, const QString& text);

// The control holding the focus in its window, or nullptr.
rt::Control* focused(rt::Form& f);
// Activates a window again (no window manager here after a message box).
void activate(rt::Form& f);

} // namespace drive
