#pragma once
// The one line the program says when it finds no display to open its windows
// on: it names what it tried to reach, the X server, the Wayland compositor's
// socket or both, as the session's variables gave them.
#include "runtime/platform_choice.h"

#include <QProcessEnvironment>
#include <QString>

namespace rt {

// Not for a platform the user named: Qt's own words tell what went wrong then.
QString noDisplayMessage(Platform platform, const QProcessEnvironment& environment);

} // namespace rt
