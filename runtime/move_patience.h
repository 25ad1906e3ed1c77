#pragma once
// Whether the next step of a window's move is worth waiting for. A window
// manager that answered a step with a place of its own choosing (it keeps the
// window on screen, say) or said nothing does the same for the steps that
// follow: waiting on each of them again would only freeze the program. What
// one window manager did to one procedure's moves of one window says nothing
// of the next procedure's, nor of another window's.
namespace rt {

enum class WmAnswer { Given, Refused, Silent };

class MovePatience {
public:
    // Whether to wait for the answer to a step that the outermost procedure
    // numbered `procedure` asks for.
    bool waitFor(unsigned procedure)
    {
        if (procedure != procedure_) {
            procedure_ = procedure;
            patient_ = true;
        }
        return patient_;
    }
    void heard(WmAnswer answer) { patient_ = patient_ && answer == WmAnswer::Given; }

private:
    unsigned procedure_ = 0;
    bool patient_ = true;
};

} // namespace rt
