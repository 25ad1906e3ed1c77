#pragma once
// A timer: its interval and enabled state in the model, a QTimer in the view.
#include "runtime/control.h"

class QTimer;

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

    void buildView(FormWindow& window) override;
    // Runs the clock while the timer runs, unless the program ticks it by hand.
    void syncView(FormWindow& window) override;

private:
    QPointer<QTimer> clock_;
};

} // namespace rt
