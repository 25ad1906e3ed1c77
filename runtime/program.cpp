#include "runtime/program.h"

#include "runtime/view.h"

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
    if (depth_ == 0)
        ++procedures_;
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
    if (depth_ == 0) {
        checkEnd();
        handBackKeyboard();
    }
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
    keyboardFrom_ = nullptr;
    handedTo_ = nullptr;
    depth_ = 0;
    ended_ = false;
    ++run_;
}

void Program::keyboardLeft(Form& from)
{
    keyboardFrom_ = &from;
    if (depth_ == 0)
        handBackKeyboard();
}

Form* Program::returnTarget(const Form& going) const
{
    const auto onScreen = [&](const Form* f) {
        return f && f != &going && f->visibleNow() && f->window() && !f->window()->isMinimized();
    };
    const auto takesInput = [&](const Form* f) { return onScreen(f) && f->enabledNow(); };
    for (Form* f : {going.lockedWindow(), going.cameFrom()})
        if (takesInput(f))
            return f;
    const auto frontmost = [&](const auto& eligible) {
        Form* front = nullptr;
        for (Form* f : order_)
            if (eligible(f) && (!front || f->forwardOrder() > front->forwardOrder()))
                front = f;
        return front;
    };
    if (Form* f = frontmost(takesInput))
        return f;
    // Every window on screen is locked: the keyboard goes to what holds the
    // one in front, else to that one all the same.
    Form* front = frontmost(onScreen);
    Form* holder = front ? front->lockHolder() : nullptr;
    for (size_t hops = 0; holder && hops < order_.size(); ++hops, holder = holder->lockHolder())
        if (takesInput(holder))
            return holder;
    return front;
}

void Program::handBackKeyboard()
{
    Form* from = keyboardFrom_;
    keyboardFrom_ = nullptr;
    handedTo_ = nullptr;
    if (!from || ended_)
        return;
    Form* to = returnTarget(*from);
    if (!to)
        return;
    to->window()->bringForward();
    // The window manager gives the keyboard to a window of its choosing when
    // one goes, and may do so after this request: that choice is corrected.
    handedTo_ = to;
    handBackLasts_.setRemainingTime(500);
}

void Program::activated(Form& f)
{
    Form* to = handedTo_;
    if (!to || &f == to)
        return;
    handedTo_ = nullptr;
    if (!handBackLasts_.hasExpired() && to->visibleNow() && to->enabledNow() && to->window())
        to->window()->bringForward();
}

void End() { Program::instance().end(); }

} // namespace rt
