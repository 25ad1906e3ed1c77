#pragma once
// Windows made ready for their first paint while the program waits for the
// user. A window's first paint pays for loading its fonts, drawing their
// glyphs once, laying out its labels and making the first widget of a costly
// kind; done ahead, a control per turn of the event loop, a window opens in
// about the time of a bare Qt window.
#include <chrono>
#include <functional>
#include <vector>

namespace rt {

class Form;

// After `startAfter`, time for the first windows to come up, gets each of
// `windows` that is not loaded ready, one control at a time, changing nothing
// of their state. Stops when done, when the program ends or when it is reset.
void prepareWhileIdle(std::function<std::vector<Form*>()> windows,
                      std::chrono::milliseconds startAfter = std::chrono::milliseconds(250));
// Whether a preparation is under way.
bool preparingAhead();

} // namespace rt
