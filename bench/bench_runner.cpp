// Runs the benchmark: the bare reference window and Lumivex, in alternating
// runs within one loop, and prints min / median / max of each measure and
// the ratio of the medians against the targets. Memory is taken at the first
// paint, and again once the program has settled (the sound library loaded).
// Usage: bench_runner <reference program> <run dir with a tip file> <run dir without> [rounds]
// Lumivex is run from the run directories, where lumivex_bench must lie: the
// program finds its tip file beside itself.
#include "bench/probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

using Report = QMap<QString, double>;

// Runs one program to its end in `dir` and returns what it reported.
Report run(const QString& program, const QStringList& args, const QString& dir)
{
    // Each call starts one fresh process in `dir`, so nothing is shared between runs; the start
    // mark goes into LUMIVEX_BENCH_T0 just before start, so the child's start_ms also counts
    // process creation and library loading.
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMIVEX_BENCH_T0"), QString::number(bench::now()));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A run that does not end within 60 s, crashes or exits non-zero stops the whole benchmark
    // with status 1 after echoing its standard error, so no round is ever recorded in part.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "bench: %s %s failed\n%s", qPrintable(program), qPrintable(args.join(' ')),
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    Report r;
    // Only lines of exactly two space-separated fields count (the empty piece after the last
    // newline is skipped); a repeated key keeps its last value, and a value that does not parse
    // becomes 0.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> kv = line.split(' ');
        if (kv.size() == 2)
            r.insert(QString::fromLatin1(kv[0]), kv[1].toDouble());
    }
    return r;
}

struct Stats {
    double min, median, max;
};

// Takes the list by value so the caller's order is untouched. The median of an even count is the
// mean of the middle two, e.g. {1, 3, 5, 7} gives 4. The list must hold at least one value.
Stats stats(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    return {v.front(), median, v.back()};
}

// State shared by heading() and row(): heading() sets the section that prefixes every missed
// target row() records, and the closing summary reads it.
QTextStream out(stdout);
QString section;
QStringList missed;

void heading(const QString& what, const QString& unit)
{
    section = what;
    out << what << ", " << unit << '\n';
}

// The ratio is this median over the reference median, printed only with a reference; the target is
// checked only when above 0. For example, medians 130 and 100 give 1.30, which meets a target of
// 1.3.
void row(const QString& what, const QList<double>& values, const QList<double>* reference = nullptr,
         double target = 0.0)
{
    const Stats s = stats(values);
    // A negative width left-aligns the name in 34 characters; each number takes 9 characters with
    // one decimal.
    out << QStringLiteral("  %1 %2 %3 %4").arg(what, -34).arg(s.min, 9, 'f', 1).arg(s.median, 9, 'f', 1).arg(s.max, 9, 'f', 1);
    if (reference) {
        const double ratio = s.median / stats(*reference).median;
        out << QStringLiteral(" %1").arg(ratio, 8, 'f', 2);
        if (target > 0.0) {
            const bool met = ratio <= target;
            out << QStringLiteral("   <= %1 %2").arg(target, 0, 'f', 1).arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
            if (!met)
                missed << section + QStringLiteral(": ") + what;
        }
    }
    out << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_runner <reference program> <run dir with tips> <run dir without> [rounds]\n");
        return 2;
    }
    const QString reference = QString::fromLocal8Bit(argv[1]);
    const QString withTips = QString::fromLocal8Bit(argv[2]);
    const QString withoutTips = QString::fromLocal8Bit(argv[3]);
    // Eleven rounds by default and never fewer than one: a count that atoi cannot read gives 0,
    // raised to 1.
    const int rounds = argc > 4 ? std::max(1, atoi(argv[4])) : 11;
    // Both Lumivex paths point into their run directories, since the program finds its tip file
    // beside itself.
    const QString lumivex = QDir(withoutTips).filePath(QStringLiteral("lumivex_bench"));
    const QString lumivexWithTips = QDir(withTips).filePath(QStringLiteral("lumivex_bench"));

    // The windows to time come from lumivex_bench itself; an empty answer simply leaves no
    // per-window rows.
    QProcess list;
    list.start(lumivex, {QStringLiteral("windows")});
    list.waitForFinished();
    const QStringList windows = QString::fromLatin1(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    // Every key receives one value per round (per window for "rss settled"), keyed by measure
    // name, so each list gathers the samples that row() reduces.
    QMap<QString, QList<double>> m;
    // Reference and Lumivex runs alternate inside each round, so changes in machine load fall on
    // both alike.
    for (int round = 0; round < rounds; ++round) {
        std::fprintf(stderr, "\rround %d of %d", round + 1, rounds);
        const Report ref = run(reference, {QStringLiteral("start")}, withoutTips);
        const Report alone = run(lumivex, {QStringLiteral("start")}, withoutTips);
        const Report tip = run(lumivexWithTips, {QStringLiteral("start-with-tip")}, withTips);
        // The second reference run yields the window opening time and both the settled and the
        // all-windows memory.
        const Report second = run(reference, {QStringLiteral("second")}, withoutTips);
        m["ref start"] << ref["start_ms"];
        m["ref rss"] << ref["rss_kb"] / 1024.0;
        m["start"] << alone["start_ms"];
        m["rss"] << alone["rss_kb"] / 1024.0;
        m["tip start"] << tip["start_ms"];
        m["ref second"] << second["open_ms"];
        m["ref rss all"] << second["rss_all_kb"] / 1024.0;
        m["ref rss settled"] << second["rss_settled_kb"] / 1024.0;
        // Each window opens in a process of its own; "rss settled" gets one sample per window per
        // round, so its median spans all windows.
        for (const QString& w : windows) {
            const Report opened = run(lumivex, {QStringLiteral("open"), w}, withoutTips);
            m["open " + w] << opened["open_ms"];
            m["rss settled"] << opened["rss_settled_kb"] / 1024.0;
        }
        // The every-window run happens only in the first three rounds, giving at most three
        // samples.
        if (round < 3)
            m["rss all"] << run(lumivex, {QStringLiteral("every-window")}, withoutTips)["rss_all_kb"] / 1024.0;
    }
    std::fprintf(stderr, "\r");

    // 36 columns: the two leading spaces of each row plus its 34-character name.
    out << QStringLiteral("%1 %2 %3 %4 %5\n").arg(QString(), -36).arg("min", 9).arg("median", 9).arg("max", 9).arg("ratio", 8);
    heading(QStringLiteral("start to first paint"), QStringLiteral("ms"));
    row(QStringLiteral("reference main window"), m["ref start"]);
    // Only rows with a target can be missed; rows with a reference but no target print the ratio
    // alone.
    row(QStringLiteral("Lumivex main window"), m["start"], &m["ref start"], 1.3);
    row(QStringLiteral("Lumivex main window and tip"), m["tip start"], &m["ref start"], 1.5);
    heading(QStringLiteral("opening a window (from the call to its first paint)"), QStringLiteral("ms"));
    row(QStringLiteral("reference second window"), m["ref second"]);
    for (const QString& w : windows)
        row(w, m["open " + w], &m["ref second"], 1.5);
    heading(QStringLiteral("resident memory"), QStringLiteral("MB"));
    row(QStringLiteral("reference main window"), m["ref rss"]);
    row(QStringLiteral("Lumivex main window"), m["rss"], &m["ref rss"], 1.2);
    row(QStringLiteral("reference settled"), m["ref rss settled"]);
    row(QStringLiteral("Lumivex settled (sound loaded)"), m["rss settled"], &m["ref rss settled"]);
    row(QStringLiteral("reference and its second window"), m["ref rss all"]);
    row(QStringLiteral("Lumivex after every window"), m["rss all"], &m["ref rss all"]);
    out << (missed.isEmpty() ? QStringLiteral("every target met\n")
                             : QStringLiteral("targets missed: %1\n").arg(missed.join(QStringLiteral("; "))));
    out.flush();
    return 0;
}
