#pragma once
// What the programs the benchmark measures share: the moment a window's
// first paint is on screen, and what they report to the runner on standard
// output, one "key value" line each.
#include <QStringList>
#include <functional>

namespace bench {

// Nanoseconds on the system's monotonic clock, the same clock in every process.
qint64 now();
// Milliseconds since the runner started this process (it passes the start
// time in LUMIVEX_BENCH_T0).
double sinceStart();
// Resident memory of this process, kB.
long residentKb();
void report(const char* key, double value);
// Ends the process at once: nothing after the reports is measured or waited for.
[[noreturn]] void finish();

// Runs `then` once each top-level window named in `windows` (by object name)
// has had its first paint since the call, once that paint is on screen.
void whenPainted(QStringList windows, std::function<void()> then);
// Runs `then` after the program has settled for a while (sounds started,
// first timers run), before a window is opened and timed.
void afterSettling(std::function<void()> then);

} // namespace bench
