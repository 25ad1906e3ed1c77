#include "runtime/startup.h"

#include <QByteArray>
#include <QString>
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

// The only fatal message while the application object is built is the one
// that says no display could be reached.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("Lumivex ne peut pas démarrer : aucun affichage graphique n'est disponible "
                   "(variable DISPLAY).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    held.clear();
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.text);
    }
    held.clear();
    return app;
}

} // namespace rt
