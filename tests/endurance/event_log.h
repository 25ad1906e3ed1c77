#pragma once
// The last events of an endurance run, kept so that a failure of any kind
// (a broken rule, a crash, a sanitizer report) can say what led to it and how
// to replay it.
#include <QString>
#include <deque>
#include <string>

namespace endurance {

class EventLog {
public:
    // How to run the same events again, printed with every failure.
    void setReplayCommand(std::string base) { replay_ = std::move(base); }
    void setKeep(size_t n) { keep_ = n; }
    // Events numbered from `traceFrom` on are also printed as they happen.
    void setTraceFrom(long n) { traceFrom_ = n; }

    void add(long index, const QString& what);
    long count() const { return last_; }

    // Prints the seed, the failure, the last events and the replay command.
    void report(const char* failure) const;
    // Hooks the report to sanitizer reports and fatal signals.
    void installCrashHooks();

private:
    std::deque<std::string> recent_;
    size_t keep_ = 40;
    long traceFrom_ = -1;
    long last_ = 0;
    std::string replay_;
};

EventLog& log();

} // namespace endurance
