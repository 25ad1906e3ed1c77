/*
 * Drives a timer from a clock the window owns, started and stopped on each sync.
 */
#include "runtime/kinds/timer_view.h"

#include "runtime/kinds/timer.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QTimer>

namespace rt {

TimerView::TimerView(Timer& timer) : ControlView(timer), timer_(timer) {}

void TimerView::build(FormWindow& window)
{
    // The window owns the clock: unloading stops it and cuts it off.
    clock_ = new QTimer(&window);
    QObject::connect(clock_, &QTimer::timeout, &window, [this] { timer_.tick(); });
}

void TimerView::sync(FormWindow&)
{
    // Before build, or after the window has gone, there is no clock.
    if (!clock_)
        return;
    if (timer_.running() && Program::instance().clockDrivesTimers()) {
        const int interval = timer_.state().interval;
        // Restarting resets the countdown, so the clock is started only when stopped or when its
        // interval changed. Restarting it on every sync would keep putting off the tick.
        if (!clock_->isActive() || clock_->interval() != interval)
            clock_->start(interval);
    } else {
        // A clock stops when the timer stops or the program ticks it by hand.
        clock_->stop();
    }
}

} // namespace rt
