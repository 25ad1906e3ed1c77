#pragma once
// Event procedure slots: a window binds its procedures to these.
#include <functional>

namespace rt {

// Mouse buttons and shift state as the procedures receive them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

using Proc = std::function<void()>;
using MouseProc = std::function<void(int button, int shift, float x, float y)>;
using KeyProc = std::function<void(int& keyAscii)>;

} // namespace rt
