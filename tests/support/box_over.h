#pragma once
// A real message box over a window, held up while a test looks around.
#include "runtime/form.h"

#include <QWidget>
#include <functional>

namespace drive {

// Opens a real box from a procedure of `f`, runs `whileUp` once it is on
// screen, then closes whatever box is still up. A check that fails inside
// `whileUp` ends only `whileUp`: the box still goes, and the test fails at
// once instead of waiting on a box nobody closes. False when no box came up.
[[nodiscard]] bool withBoxOver(rt::Form& f, const std::function<void(QWidget* box)>& whileUp);

} // namespace drive
