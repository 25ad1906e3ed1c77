/*
 * Gives the measured programs their shared tools: a monotonic nanosecond clock read alike in every
 * process, resident memory from /proc, "key value" reports on standard output, an immediate exit,
 * and two callbacks, one once named windows have painted, one after a 300 ms wait.
 */
#include "bench/probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {
namespace {

class PaintWatch : public QObject {
public:
    PaintWatch(QStringList windows, std::function<void()> then)
        : QObject(QCoreApplication::instance()), waiting_(std::move(windows)), then_(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // Filters every event of the application; a paint of any widget crosses off its top-level
    // window's object name, and removeAll makes repeated or unknown names harmless. Returns false,
    // so painting goes on as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && !waiting_.isEmpty()) {
            waiting_.removeAll(static_cast<QWidget*>(o)->window()->objectName());
            if (waiting_.isEmpty()) {
                // The paint is flushed to the screen before the event loop
                // comes round again.
                QTimer::singleShot(0, QCoreApplication::instance(), then_);
                deleteLater();
            }
        }
        return false;
    }

private:
    QStringList waiting_;
    std::function<void()> then_;
};

} // namespace

qint64 now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Seconds times 1e9 plus nanoseconds fits easily in 64 bits.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double sinceStart() { return double(now() - qEnvironmentVariable("LUMIVEX_BENCH_T0").toLongLong()) / 1e6; }

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages; e.g. 5000 pages of 4 kB give 20000 kB. An
    // unreadable file yields 0.
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void report(const char* key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

void finish()
{
    std::fflush(stdout);
    // _Exit runs no destructors or exit handlers, so the flush before it is what keeps the
    // reports.
    std::_Exit(0);
}

void whenPainted(QStringList windows, std::function<void()> then)
{
    new PaintWatch(std::move(windows), std::move(then));
}

void afterSettling(std::function<void()> then)
{
    QTimer::singleShot(300, QCoreApplication::instance(), std::move(then));
}

} // namespace bench
