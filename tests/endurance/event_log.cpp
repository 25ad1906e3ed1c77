/*
 * Keeps one process-wide, bounded trail of the latest event notes and prints it, with a replay
 * command, when a failure is reported. Each call to add stores a numbered line, drops the oldest
 * past the limit and, from the trace index on, echoes it to stderr. report reads the same state,
 * whether it is called after a broken rule or from the hooks that installCrashHooks sets on fatal
 * signals or on the sanitizer's death callback. The replay command and trace index must be set
 * before report runs for its last line to be of use.
 */
#include "tests/endurance/event_log.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define LUMIVEX_HAVE_SANITIZER_HOOKS 1
#endif

namespace endurance {

EventLog& log()
{
    // A function-local static, built on the first call, so that main, the monkey and the signal
    // handlers all share this one log.
    static EventLog l;
    return l;
}

void EventLog::add(long index, const QString& what)
{
    last_ = index;
    std::string line = "#" + std::to_string(index) + " " + what.toStdString();
    if (traceFrom_ >= 0 && index >= traceFrom_)
        std::fprintf(stderr, "endurance: %s\n", line.c_str());
    recent_.push_back(std::move(line));
    // With the default keep_ of 40, adding the 41st line drops the first. Several lines may share
    // one index.
    while (recent_.size() > keep_)
        recent_.pop_front();
}

void EventLog::report(const char* failure) const
{
    // Plain writes: this also runs from a signal handler after a crash.
    auto say = [](const std::string& s) { [[maybe_unused]] auto n = ::write(2, s.data(), s.size()); };
    say(std::string("\nendurance: FAILURE after event #") + std::to_string(last_) + ": " + failure + "\n");
    say("endurance: the last events, oldest first:\n");
    for (const std::string& line : recent_)
        say("  " + line + "\n");
    // The index of the oldest line still held, as the start of the trace. Since indices repeat, it
    // may lie before the oldest event: last_ 3 with 10 lines gives -6, clamped to 1.
    const long from = last_ - long(recent_.size()) + 1;
    say("endurance: replay with: " + replay_ + " --events " + std::to_string(last_) + " --trace-from " +
        std::to_string(from < 1 ? 1 : from) + "\n");
}

namespace {

void onFatalSignal(int sig)
{
    // After the report, the default action is restored and the signal raised again, so the process
    // still ends by that same signal.
    log().report(sig == SIGSEGV ? "segmentation fault" : sig == SIGABRT ? "abort" : "fatal signal");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef LUMIVEX_HAVE_SANITIZER_HOOKS
void onSanitizerDeath() { log().report("sanitizer report (above)"); }
#endif

} // namespace

void EventLog::installCrashHooks()
{
#ifdef LUMIVEX_HAVE_SANITIZER_HOOKS
    // The sanitizer reports crashes itself, then calls back.
    __sanitizer_set_death_callback(onSanitizerDeath);
    // Only abort gets a handler here; other crashes are left to the sanitizer, which reports and
    // then calls onSanitizerDeath.
    std::signal(SIGABRT, onFatalSignal);
#else
    // Its own stack, so that a stack overflow (windows opening boxes without
    // end) still gets its report.
    static std::vector<char> altStack(1 << 16);
    stack_t ss{};
    ss.ss_sp = altStack.data();
    ss.ss_size = altStack.size();
    // A 64 KiB stack (1 << 16 bytes), used by the handlers through SA_ONSTACK below.
    sigaltstack(&ss, nullptr);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction sa {};
        sa.sa_handler = onFatalSignal;
        // SA_RESETHAND restores the default action on entry, so a second fault inside the handler
        // ends the process instead of calling it again.
        sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
#endif
}

} // namespace endurance
