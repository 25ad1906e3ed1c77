// Endurance run: a long random session of the real program's windows,
// headless, with the rules that must hold checked after every event.
//
//   endurance --run-dir DIR --tip-file FILE [--seed N] [--events N] [--leave-boxes]
//             [--no-desktop-close] [--stuck-after N] [--trace-from N]
//
// The run directory (a built one: the program's data files beside it) and
// the tip file as shipped come from the command line, or else from
// LUMIVEX_RUN_DIR and LUMIVEX_TIP_FILE.
#include "runtime/look.h"
#include "tests/endurance/event_log.h"
#include "tests/endurance/monkey.h"
#include "tests/endurance/playground.h"
#include "tests/endurance/rules.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The headless platform says so at every window that would be raised or
// grabbed; over a long run that is all the log would hold.
QtMessageHandler standardHandler = nullptr;

void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int usage()
{
    std::fprintf(stderr,
                 "usage: endurance --run-dir DIR --tip-file FILE [--seed N] [--events N] [--leave-boxes]\n"
                 "                 [--no-desktop-close] [--stuck-after N] [--trace-from N]\n"
                 "       (or LUMIVEX_RUN_DIR and LUMIVEX_TIP_FILE in the environment)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    endurance::Options opt;
    QString runDir = qEnvironmentVariable("LUMIVEX_RUN_DIR");
    QString tipFile = qEnvironmentVariable("LUMIVEX_TIP_FILE");
    long traceFrom = -1;
    std::string flags;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--seed") && hasValue)
            opt.seed = quint32(std::stoul(argv[++i]));
        else if (!std::strcmp(a, "--events") && hasValue)
            opt.events = std::stol(argv[++i]);
        else if (!std::strcmp(a, "--stuck-after") && hasValue)
            opt.stuckAfter = std::stoi(argv[++i]);
        else if (!std::strcmp(a, "--trace-from") && hasValue)
            traceFrom = std::stol(argv[++i]);
        else if (!std::strcmp(a, "--run-dir") && hasValue)
            runDir = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(a, "--tip-file") && hasValue)
            tipFile = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(a, "--leave-boxes"))
            opt.leaveBoxes = true, flags += " --leave-boxes";
        else if (!std::strcmp(a, "--no-desktop-close"))
            opt.desktopClose = false, flags += " --no-desktop-close";
        else
            return usage();
    }
    if (runDir.isEmpty() || tipFile.isEmpty())
        return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    standardHandler = qInstallMessageHandler(quietHeadlessNotes);
    QApplication app(argc, argv);
    rt::applyClassicLook();
    app.setQuitOnLastWindowClosed(false);

    endurance::EventLog& log = endurance::log();
    log.setReplayCommand(std::string(argv[0]) + " --seed " + std::to_string(opt.seed) + flags +
                         " --run-dir '" + runDir.toStdString() + "' --tip-file '" + tipFile.toStdString() + "'");
    log.setTraceFrom(traceFrom);
    log.installCrashHooks();

    endurance::Playground ground;
    if (!ground.prepare(runDir, tipFile)) {
        std::fprintf(stderr, "endurance: cannot lay out %s with the tip file %s\n", qPrintable(runDir),
                     qPrintable(tipFile));
        return 2;
    }
    const endurance::Rules rules(ground.dir(), ground.tipBytes());
    endurance::Monkey monkey(opt, ground, rules);
    const QString broken = monkey.play();
    std::printf("endurance: seed %u: %ld events, %d starts of the program, %s\n", opt.seed, log.count(),
                ground.starts(), broken.isEmpty() ? "every rule held" : "a rule broke");
    std::printf("%s\n", qPrintable(monkey.coverage()));
    ground.leave();
    return broken.isEmpty() ? 0 : 1;
}
