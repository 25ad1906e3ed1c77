/*
 * Gives a timer its interval and decides when a tick may run its procedure.
 */
#include "runtime/kinds/timer.h"

#include "runtime/program.h"

namespace rt {

int Timer::interval() { touch(); return state().interval; }
void Timer::setInterval(int ms) { touch(); state().interval = ms; refresh(); }

bool Timer::running() const
{
    // An interval of 0 or less, a disabled timer or an unloaded window stops it.
    return form().isLoaded() && state().enabled && state().interval > 0;
}

void Timer::tick()
{
    // A timer with no Tick procedure does nothing.
    if (running() && Tick)
        Program::instance().dispatchTick(Tick);
}

} // namespace rt
