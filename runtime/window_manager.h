#pragma once
// What the program tells the window manager about its windows beyond what
// Qt says for it: on X11, the taskbar state of a normal window, the window
// a window belongs to, and the answer to each change of geometry. Elsewhere
// (a Wayland compositor, the offscreen platform) Qt's own word is all there is.
#include "runtime/move_patience.h"

class QWidget;

namespace rt::wm {

// Before a window maps: a normal window that taskbars and pagers leave out.
// Window managers treat it as any other window (a utility window, say, is
// passed over when the keyboard falls back after another window goes).
void keepOutOfTaskbar(QWidget* w);

// `owner` (or nullptr) is the window `w` belongs to: window managers keep `w`
// in front of it. A window on screen is told at once; one that is not is
// told by `beforeMap`.
void setOwner(QWidget* w, QWidget* owner);
// Right before `w` maps: its owner, if any, is named in the request that
// maps it, for window managers that read it only then.
void beforeMap(QWidget* w);

// Starts listening for the window system's answers about a window on screen.
void watch(QWidget* w);
// Waits, within a bounded time and handling nothing of the program's input,
// timers or paints, until the window system has given `w` the geometry that
// was just asked for it, so that a loop of moves is seen as motion and no
// request is merged into the next one. Tells whether it was given, answered
// with a geometry of the window manager's own choosing, or not answered.
WmAnswer awaitGeometry(QWidget* w, bool resized);

} // namespace rt::wm
