#pragma once
// Which windowing platform to ask Qt for. The windows place and move
// themselves (the tip over the main window, the chooser's slides and
// roll-up), which a Wayland compositor does not allow its own clients; its
// X compatibility server does. So on a Wayland session with an X server the
// program goes through X, with no X server it goes native and the
// compositor places its windows. A platform the user names is Qt's to take.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace rt {

enum class Platform {
    Named,     // QT_QPA_PLATFORM or "-platform NAME": the user's word stands
    QtsOwn,    // an X session, or no display at all: Qt decides (and fails)
    X,         // a Wayland session with an X server beside it
    Wayland,   // a Wayland session without one
};

// arguments: the command line, the program's name first.
Platform choosePlatform(const QProcessEnvironment& environment, const QStringList& arguments);

// What QT_QPA_PLATFORM says for the choice while the application starts;
// empty when Qt is left to decide.
QByteArray platformPlugins(Platform platform);

} // namespace rt
