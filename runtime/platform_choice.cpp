#include "runtime/platform_choice.h"

namespace rt {
namespace {

bool named(const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return true;
    // Qt reads "-platform NAME" anywhere on the line, also spelt with two
    // dashes; a last "-platform" with nothing after it names nothing.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

Platform choosePlatform(const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (named(environment, arguments))
        return Platform::Named;
    const bool wayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
                         || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!wayland)
        return Platform::QtsOwn;
    return environment.value(QStringLiteral("DISPLAY")).isEmpty() ? Platform::Wayland : Platform::X;
}

QByteArray platformPlugins(Platform platform)
{
    switch (platform) {
    case Platform::X:
        // Native still beats no window at all when the X server does not answer.
        return QByteArrayLiteral("xcb;wayland");
    case Platform::Wayland:
        return QByteArrayLiteral("wayland");
    case Platform::Named:
    case Platform::QtsOwn:
        break;
    }
    return {};
}

} // namespace rt
