#include "runtime/startup.h"

#include "runtime/display_failure.h"
#include "runtime/platform_choice.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace rt {
namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<Held> held;
// What to say when no display can be reached; empty when the user named the platform.
QByteArray noDisplayLine;

// The only fatal message while the application object is built is the one
// that says no display could be reached. A user who named the platform
// learns from Qt's own words what went wrong with it.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        if (noDisplayLine.isEmpty()) {
            held.push_back({QtCriticalMsg, QByteArray(context.category), text});
            for (const Held& h : held) {
                const QMessageLogContext heldContext(nullptr, 0, nullptr, h.category.constData());
                std::fprintf(stderr, "%s\n", qFormatLogMessage(h.type, heldContext, h.text).toLocal8Bit().constData());
            }
        } else {
            std::fputs(noDisplayLine.constData(), stderr);
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, QByteArray(context.category), text});
}

QStringList commandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    held.clear();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Platform platform = choosePlatform(environment, commandLine(argc, argv));
    noDisplayLine.clear();
    if (platform != Platform::Named)
        noDisplayLine = noDisplayMessage(platform, environment).toUtf8() + '\n';
    const QByteArray plugins = platformPlugins(platform);
    // Told to this start only: the help viewer it starts chooses by the same rule.
    if (!plugins.isEmpty())
        qputenv("QT_QPA_PLATFORM", plugins);
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    if (!plugins.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.text);
    }
    held.clear();
    return app;
}

} // namespace rt
