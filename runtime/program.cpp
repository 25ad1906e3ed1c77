#include "runtime/program.h"

namespace rt {

Program& Program::instance()
{
    static Program p;
    return p;
}

void Program::dispatch(const Proc& proc)
{
    if (ended_)
        return;
    ++depth_;
    try {
        if (proc)
            proc();
    } catch (const EndOfProgram&) {
        --depth_;
        if (depth_ > 0)
            throw;
        return;
    }
    --depth_;
    if (depth_ == 0)
        checkEnd();
}

void Program::dispatchTick(const Proc& proc)
{
    if (depth_ > 0)
        return;
    dispatch(proc);
}

void Program::finish()
{
    for (Form* f : order_)
        if (f->isLoaded())
            f->Unload();
    if (endHandler_)
        endHandler_();
}

void Program::end()
{
    if (!ended_) {
        ended_ = true;
        finish();
    }
    if (depth_ > 0)
        throw EndOfProgram{};
}

void Program::checkEnd()
{
    if (ended_ || depth_ > 0)
        return;
    for (Form* f : order_)
        if (f->visibleNow())
            return;
    // Nothing on screen: windows that a hidden load left behind do not keep
    // the program running.
    ended_ = true;
    finish();
}

void Program::reset()
{
    for (Form* f : order_)
        if (f->isLoaded())
            f->Unload();
    order_.clear();
    forms_.clear();
    depth_ = 0;
    ended_ = false;
    ++run_;
}

void End() { Program::instance().end(); }

} // namespace rt
