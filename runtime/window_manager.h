#pragma once
// What the program tells the window manager about its windows beyond what
// Qt says for it: on X11, the taskbar state of a normal window, the window
// a window belongs to, and the answer to each change of geometry. Elsewhere
// (a Wayland compositor, the offscreen platform) Qt's own word is all there is.
class QWidget;

namespace rt::wm {

// Before a window maps: a normal window that taskbars and pagers leave out.
// Window managers treat it as any other window (a utility window, say, is
// passed over when the keyboard falls back after another window goes).
void keepOutOfTaskbar(QWidget* w);

// `owner` (or nullptr) is the window `w` belongs to: window managers keep `w`
// in front of it. Set before `w` first maps; `applyOwner` after every show
// writes it where Qt leaves it out (Qt names owners of dialogs only).
void setOwner(QWidget* w, QWidget* owner);
void applyOwner(QWidget* w);

// Starts listening for the window system's answers about a window on screen.
void watch(QWidget* w);
// Waits, within a bounded time and handling nothing of the program's input,
// timers or paints, until the window system has given `w` the geometry that
// was just asked for it (or answered with one of its own), so that a loop of
// moves is seen as motion and no request is merged into the next one.
void awaitGeometry(QWidget* w, bool resized);

} // namespace rt::wm
