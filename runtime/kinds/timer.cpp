#include "runtime/kinds/timer.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QTimer>

namespace rt {

int Timer::interval() { touch(); return state().interval; }
void Timer::setInterval(int ms) { touch(); state().interval = ms; refresh(); }

bool Timer::running() const
{
    return form().isLoaded() && state().enabled && state().interval > 0;
}

void Timer::tick()
{
    if (running() && Tick)
        Program::instance().dispatchTick(Tick);
}

void Timer::buildView(FormWindow& window)
{
    // The window owns the clock: unloading stops it and cuts it off.
    clock_ = new QTimer(&window);
    QObject::connect(clock_, &QTimer::timeout, &window, [this] { tick(); });
}

void Timer::syncView(FormWindow&)
{
    if (!clock_)
        return;
    if (running() && Program::instance().clockDrivesTimers()) {
        if (!clock_->isActive() || clock_->interval() != state().interval)
            clock_->start(state().interval);
    } else {
        clock_->stop();
    }
}

} // namespace rt
