/*
 * Builds the single line said at startup when no display answers. Its wording depends on the
 * chosen platform, and its values come from the session's environment. It can name the X server
 * from DISPLAY, the Wayland socket worked out the way the client library finds it, or both.
 */
#include "runtime/display_failure.h"

namespace rt {
namespace {

// Guillemets around each value keep an empty variable visible in the message.
QString quoted(const QString& text) { return QStringLiteral("« %1 »").arg(text); }

QString xServer(const QProcessEnvironment& environment)
{
    return QStringLiteral("le serveur X %1 (variable DISPLAY)").arg(quoted(environment.value(QStringLiteral("DISPLAY"))));
}

// The socket as the Wayland client library looks for it: the name in
// WAYLAND_DISPLAY, "wayland-0" without one, in XDG_RUNTIME_DIR unless it is a
// path of its own.
QString waylandSocket(const QProcessEnvironment& environment)
{
    QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const QString variable = name.isEmpty() ? QStringLiteral("variable WAYLAND_DISPLAY vide : wayland-0 par défaut")
                                            : QStringLiteral("variable WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    // A name starting with a slash is already a full path, so the runtime folder is not put in
    // front of it.
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("%1 (%2)").arg(quoted(name), variable);
    const QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // Without XDG_RUNTIME_DIR the socket has no folder, so the message says it cannot be found
    // rather than showing a partial path.
    if (folder.isEmpty())
        return QStringLiteral("%1 (%2), introuvable sans la variable XDG_RUNTIME_DIR").arg(quoted(name), variable);
    return QStringLiteral("%1 (%2)").arg(quoted(folder + QLatin1Char('/') + name), variable);
}

} // namespace

QString noDisplayMessage(Platform platform, const QProcessEnvironment& environment)
{
    QString what;
    switch (platform) {
    case Platform::Wayland:
        what = QStringLiteral("le compositeur Wayland ne répond pas sur le socket %1").arg(waylandSocket(environment));
        break;
    // The X case names both the X server and the Wayland socket.
    case Platform::X:
        what = QStringLiteral("ni %1 ni le compositeur Wayland sur le socket %2 ne répondent")
                   .arg(xServer(environment), waylandSocket(environment));
        break;
    // These two cases look only at DISPLAY: empty means no display at all, otherwise the X server
    // it names did not answer.
    case Platform::Named:
    case Platform::QtsOwn:
        what = environment.value(QStringLiteral("DISPLAY")).isEmpty()
                   ? QStringLiteral("aucun affichage graphique n'est disponible (la variable DISPLAY est vide)")
                   : QStringLiteral("%1 ne répond pas").arg(xServer(environment));
        break;
    }
    return QStringLiteral("Lumivex ne peut pas démarrer : %1.").arg(what);
}

} // namespace rt
