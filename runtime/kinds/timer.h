#pragma once
// A timer: its interval and enabled state in the model, a clock in the view.
#include "runtime/control.h"
#include "runtime/kinds/timer_view.h"

namespace rt {

class Timer : public Control {
public:
    using Control::Control;
    int interval();
    void setInterval(int ms);
    // The procedure each tick runs.
    Proc Tick;
    // Runs one tick now, as the clock would: only while the window is loaded
    // and the timer enabled with an interval.
    void tick();
    bool running() const;   // no hidden load
    ControlView& view() const override { return view_; }

private:
    mutable TimerView view_{*this};
};

} // namespace rt
