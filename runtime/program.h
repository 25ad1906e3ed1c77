#pragma once
// The program as a whole: its windows, the one path every event procedure
// takes, and the rules by which it ends.
#include "runtime/form.h"

#include <QDeadlineTimer>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace rt {

class Program {
public:
    static Program& instance();

    template <class T>
    T& form()
    {
        auto& slot = forms_[std::type_index(typeid(T))];
        if (!slot) {
            auto created = std::make_unique<T>();
            T& ref = *created;
            slot = std::move(created);
            order_.push_back(&ref);
            return ref;
        }
        return static_cast<T&>(*slot);
    }

    const std::vector<Form*>& forms() const { return order_; }

    // Runs one event procedure. When the outermost procedure returns and no
    // window of the program is on screen, the program ends. After the end,
    // nothing runs.
    void dispatch(const Proc& proc);
    // A timer tick: dropped while a procedure runs (ticks never interrupt one).
    void dispatchTick(const Proc& proc);
    int depth() const { return depth_; }
    // Counts the outermost procedures begun: what one procedure does to a
    // window (the steps of a slide, say) shares its number.
    unsigned procedureNumber() const { return procedures_; }

    // While a message box is up, the box alone takes input: no window of the
    // program acts on the mouse or the keyboard, and none closes.
    class BoxUp {
    public:
        BoxUp()
        {
            ++instance().boxes_;
            ++instance().boxesRaised_;
        }
        ~BoxUp() { --instance().boxes_; }
        BoxUp(const BoxUp&) = delete;
        BoxUp& operator=(const BoxUp&) = delete;
    };
    bool boxUp() const { return boxes_ > 0; }
    // How many boxes came up so far: a procedure that changed it raised one.
    unsigned boxesRaised() const { return boxesRaised_; }

    // End: the program ends at once, no unload procedure runs.
    void end();
    bool ended() const { return ended_; }
    // What ending does: quits the event loop in the program; tests record it.
    void setEndHandler(std::function<void()> h) { endHandler_ = std::move(h); }

    // Forgets every window and the end, so that a test starts a fresh program.
    void reset();
    // Counts the resets: what was begun for one run of the program stops
    // when the number changes.
    unsigned run() const { return run_; }

    // Whether timers tick by the clock; tests turn this off and tick them by hand.
    void setClockDrivesTimers(bool on) { clockTimers_ = on; }
    bool clockDrivesTimers() const { return clockTimers_; }

    // Checks the end rule now (after a window was closed from its title bar).
    void checkEnd();

    // The window that had the keyboard went away: once the running procedure
    // is over, the keyboard goes where the user returns (returnTarget), unless
    // a window that came up in the meantime took it.
    void keyboardLeft(Form& from);
    void keyboardTaken() { keyboardFrom_ = handedTo_ = nullptr; }
    // Where the user returns when `going` goes: the window it locked or came
    // from when that one is on screen and takes input, else the window on
    // screen that came forward last, else the window holding that one's lock.
    // Never a hidden window; nullptr only when no window is on screen.
    Form* returnTarget(const Form& going) const;
    unsigned nextForwardOrder() { return ++forwardOrder_; }
    // A window of the program got the keyboard.
    void activated(Form& f);

private:
    Program() = default;
    void finish();
    void handBackKeyboard();

    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<Form*> order_;
    int depth_ = 0;
    unsigned procedures_ = 0;
    int boxes_ = 0;
    unsigned boxesRaised_ = 0;
    bool ended_ = false;
    unsigned run_ = 0;
    std::function<void()> endHandler_;
    bool clockTimers_ = true;
    Form* keyboardFrom_ = nullptr;
    // Where the keyboard was just handed back, and until when a window
    // manager's own fallback that lands elsewhere is corrected.
    Form* handedTo_ = nullptr;
    QDeadlineTimer handBackLasts_;
    unsigned forwardOrder_ = 0;
};

struct EndOfProgram {};

// The End statement.
void End();

// Window classes derive from this to get their one instance by T::get().
template <class T>
class FormOf : public Form {
public:
    using Form::Form;
    static T& get() { return Program::instance().form<T>(); }
};

} // namespace rt
