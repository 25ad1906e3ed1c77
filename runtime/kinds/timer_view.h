#pragma once
#include "runtime/kinds/control_view.h"

#include <QPointer>

class QTimer;

namespace rt {

class Timer;

// A timer's clock, owned by its window.
class TimerView : public ControlView {
public:
    explicit TimerView(Timer& timer);
    void build(FormWindow& window) override;
    // Runs the clock while the timer runs, unless the program ticks it by hand.
    void sync(FormWindow& window) override;

private:
    Timer& timer_;
    QPointer<QTimer> clock_;
};

} // namespace rt
