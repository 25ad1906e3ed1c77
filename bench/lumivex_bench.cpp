// Lumivex as the benchmark runs it: started exactly as the program starts
// (from its run directory), it reports when its first windows are on screen;
// or, once the main window has settled, it opens one window the way the user
// does and reports how long that window took to come up; or it opens every
// window in turn and reports the memory then in use.
// Usage: lumivex_bench start | start-with-tip | open <window> | every-window | windows
#include "app/launch.h"
#include "bench/probe.h"
#include "eclipse/FrmTrajec.h"
#include "lorentz/FrmLorentzA.h"
#include "shell/Form1.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

void click(rt::Control& c) { rt::Program::instance().dispatch(c.Click); }

// Each window with the procedure that opens it, and the window that must be
// open for that procedure to be reached, if any.
struct Opening {
    const char* window;
    const char* after;
    void (*open)();
};

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> table = {
        {"FrmLorentzA", nullptr, [] { click(Form1::get().Command1); }},
        {"FrmLorentzE", nullptr, [] { click(Form1::get().Expl); }},
        {"frmAide", "FrmLorentzA", [] { click(FrmLorentzA::get().Command3); }},
        {"FrmAbout", nullptr, [] { click(Form1::get().Command4); }},
        {"FrmChoix", nullptr, [] { click(Form1::get().Command2); }},
        {"FrmEclairs", nullptr, [] { click(Form1::get().MnuEc); }},
        {"FrmOmbre", nullptr, [] { click(Form1::get().MnuOm); }},
        {"FrmConv", nullptr, [] { click(Form1::get().gj); }},
        {"FrmInfos", nullptr, [] { click(Form1::get().mnuLum); }},
        {"FrmRebours", nullptr, [] { click(Form1::get().jkg); }},
        {"FrmTrajec", nullptr, [] { click(Form1::get().gh); }},
        {"frmSoleil", nullptr, [] { click(Form1::get().kgj); }},
        {"frmVoir", "FrmTrajec",
         [] { rt::Program::instance().dispatch([] { FrmTrajec::get().Image6.MouseUp(1, 0, 0, 0); }); }},
        {"FrmBig", nullptr, [] { click(Form1::get().mnubig); }},
    };
    return table;
}

const Opening* openingOf(const QString& window)
{
    for (const Opening& o : openings())
        if (window == QLatin1String(o.window))
            return &o;
    return nullptr;
}

bool onScreen(const char* window)
{
    for (const rt::Form* f : rt::Program::instance().forms())
        if (f->name() == QLatin1String(window))
            return f->visibleNow();
    return false;
}

// Opens a window of the table once the program has settled, then runs
// `then` with the time the window took to come up.
void openNow(const Opening& o, std::function<void(double)> then)
{
    bench::afterSettling([&o, then] {
        const qint64 t0 = bench::now();
        bench::whenPainted({QLatin1String(o.window)}, [t0, then] { then(double(bench::now() - t0) / 1e6); });
        o.open();
    });
}

// The same, first opening the window it is opened from when that is not on screen.
void open(const Opening& o, std::function<void(double)> then)
{
    if (o.after && !onScreen(o.after))
        openNow(*openingOf(QLatin1String(o.after)), [&o, then](double) { openNow(o, then); });
    else
        openNow(o, then);
}

void openEveryWindow(std::size_t next)
{
    if (next == openings().size()) {
        bench::report("rss_all_kb", double(bench::residentKb()));
        bench::finish();
    }
    open(openings()[next], [next](double) { openEveryWindow(next + 1); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString window = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const Opening* opening = openingOf(window);
    if (mode == QLatin1String("windows")) {
        for (const Opening& o : openings())
            std::printf("%s\n", o.window);
        return 0;
    }
    if (mode != QLatin1String("start") && mode != QLatin1String("start-with-tip") &&
        mode != QLatin1String("every-window") && !(mode == QLatin1String("open") && opening)) {
        std::fprintf(stderr, "usage: lumivex_bench start | start-with-tip | open <window> | every-window | windows\n");
        return 2;
    }

    QStringList first{QStringLiteral("Form1")};
    if (mode == QLatin1String("start-with-tip"))
        first << QStringLiteral("frmTip");
    bench::whenPainted(first, [mode, opening] {
        bench::report("start_ms", bench::sinceStart());
        bench::report("rss_kb", double(bench::residentKb()));
        if (mode == QLatin1String("every-window"))
            return openEveryWindow(0);
        if (!opening)
            bench::finish();
        bench::afterSettling([] { bench::report("rss_settled_kb", double(bench::residentKb())); });
        open(*opening, [](double ms) {
            bench::report("open_ms", ms);
            bench::finish();
        });
    });
    if (!launchLumivex())
        return 0;
    return app.exec();
}
