/*
 * Checks how the runtime picks a windowing platform from the environment and the command line,
 * which plugin list each pick gives, and the line shown when no display answers. Each row gives
 * its environment as "NAME=value" strings, which environmentOf turns into a QProcessEnvironment,
 * so no test reads the real environment. choice passes that environment, with a program path put
 * before the row's arguments, to rt::choosePlatform, then passes the pick to rt::platformPlugins.
 * whatANoDisplayLineNames makes the same pick with no arguments and hands it, with the
 * environment, to rt::noDisplayMessage.
 */
#include "runtime/display_failure.h"
#include "runtime/platform_choice.h"

#include <QTest>

// Registering rt::Platform lets it be a QTest column type and come back through QFETCH.
Q_DECLARE_METATYPE(rt::Platform)

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void whatANoDisplayLineNames_data();
    void whatANoDisplayLineNames();
};

namespace {

// "NAME=value" items.
QProcessEnvironment environmentOf(const QStringList& items)
{
    QProcessEnvironment env;
    for (const QString& item : items)
        env.insert(item.section('=', 0, 0), item.section('=', 1));
    return env;
}

} // namespace

// environment: "NAME=value" items; the arguments follow the program's name.
void PlatformChoiceTest::choice_data()
{
    using rt::Platform;
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QByteArray>("plugins");

    const QStringList none;
    const QStringList gnome{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    // An empty plugin list is what platformPlugins must give for both the QtsOwn and the Named
    // picks.
    const QByteArray qts;
    const QByteArray throughX = "xcb;wayland";
    const QByteArray native = "wayland";
    // A lambda keeps each case to one call: name, environment, arguments, expected pick and
    // expected plugins.
    const auto row = [](const char* name, const QStringList& environment, const QStringList& arguments,
                        Platform platform, const QByteArray& plugins) {
        QTest::newRow(name) << environment << arguments << platform << plugins;
    };

    // With no sign of Wayland, the pick is QtsOwn whether or not DISPLAY names a server, and an
    // empty variable counts as unset.
    row("X session", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, none, Platform::QtsOwn, qts);
    row("bare X server", {"DISPLAY=:1"}, none, Platform::QtsOwn, qts);
    row("no display at all", none, none, Platform::QtsOwn, qts);
    row("empty variables are none", {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, none, Platform::QtsOwn, qts);

    // Either XDG_SESSION_TYPE=wayland or a WAYLAND_DISPLAY value is a sign of Wayland; with a
    // non-empty DISPLAY beside it, the pick is X and the plugins list xcb before wayland.
    row("Wayland session with X beside", gnome, none, Platform::X, throughX);
    row("compositor socket and X, no session type", {"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0"}, none, Platform::X,
        throughX);
    row("session type and X, no socket named", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, none, Platform::X, throughX);

    // A sign of Wayland with DISPLAY unset or empty gives the Wayland pick alone.
    row("Wayland session, no X server", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}, none,
        Platform::Wayland, native);
    row("compositor socket alone", {"WAYLAND_DISPLAY=wayland-0"}, none, Platform::Wayland, native);
    row("Wayland session, empty DISPLAY", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY="}, none,
        Platform::Wayland, native);

    // A platform the user names, through QT_QPA_PLATFORM or -platform or --platform with a value
    // after it, wins over the session and gives the Named pick.
    row("user's variable on a Wayland session", gnome + QStringList{"QT_QPA_PLATFORM=wayland"}, none, Platform::Named,
        qts);
    row("user's variable on an X session", {"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}, none, Platform::Named, qts);
    row("-platform", gnome, {"-platform", "wayland"}, Platform::Named, qts);
    row("--platform after another argument", gnome, {"-reverse", "--platform", "wayland"}, Platform::Named, qts);
    // The option must be exactly -platform or --platform and be followed by a value; otherwise the
    // row falls back to the X pick that the environment gives.
    row("-platform with nothing after it", gnome, {"-platform"}, Platform::X, throughX);
    row("-platformtheme names no platform", gnome, {"-platformtheme", "gtk3"}, Platform::X, throughX);
    row("platform as a value, not an option", gnome, {"platform", "wayland"}, Platform::X, throughX);
}

void PlatformChoiceTest::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(rt::Platform, platform);
    QFETCH(QByteArray, plugins);

    // The list starts with a program path because choosePlatform is given the whole command line,
    // program name first.
    const rt::Platform chosen = rt::choosePlatform(environmentOf(environment), QStringList{"./lumivex"} + arguments);
    QCOMPARE(chosen, platform);
    QCOMPARE(rt::platformPlugins(chosen), plugins);
}

// The line names what the program tried to reach and did not: the X server,
// the Wayland socket, or both when it went through X first.
void PlatformChoiceTest::whatANoDisplayLineNames_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    // The socket path is XDG_RUNTIME_DIR joined to the WAYLAND_DISPLAY name, for example
    // /run/user/1000 and wayland-1 give /run/user/1000/wayland-1. A value that starts with '/' is
    // used as it stands.
    const QString runtime = "XDG_RUNTIME_DIR=/run/user/1000";
    const auto row = [](const char* name, const QStringList& environment, const char* said) {
        // Each expected line is the fixed prefix with the row's clause put in for %1, read as
        // UTF-8 because of its accents and guillemets.
        QTest::newRow(name) << environment << QStringLiteral("Lumivex ne peut pas démarrer : %1.").arg(QString::fromUtf8(said));
    };

    row("no display at all", {}, "aucun affichage graphique n'est disponible (la variable DISPLAY est vide)");
    row("X server that does not answer", {"DISPLAY=:5", runtime}, "le serveur X « :5 » (variable DISPLAY) ne répond pas");
    row("Wayland session, socket named", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-1", runtime},
        "le compositeur Wayland ne répond pas sur le socket « /run/user/1000/wayland-1 » (variable WAYLAND_DISPLAY)");
    // With no socket named, wayland-0 is assumed and the line says so.
    row("Wayland session, no socket named", {"XDG_SESSION_TYPE=wayland", runtime},
        "le compositeur Wayland ne répond pas sur le socket « /run/user/1000/wayland-0 » "
        "(variable WAYLAND_DISPLAY vide : wayland-0 par défaut)");
    row("socket named by its path", {"WAYLAND_DISPLAY=/tmp/compositor", runtime},
        "le compositeur Wayland ne répond pas sur le socket « /tmp/compositor » (variable WAYLAND_DISPLAY)");
    // Without XDG_RUNTIME_DIR the bare socket name is shown, with a note that it cannot be found.
    row("no runtime folder", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"},
        "le compositeur Wayland ne répond pas sur le socket « wayland-0 » (variable WAYLAND_DISPLAY), "
        "introuvable sans la variable XDG_RUNTIME_DIR");
    // When the pick goes through X first, the line names both the X server and the Wayland socket.
    row("Wayland session with X beside", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", runtime},
        "ni le serveur X « :0 » (variable DISPLAY) ni le compositeur Wayland sur le socket "
        "« /run/user/1000/wayland-0 » (variable WAYLAND_DISPLAY) ne répondent");
}

void PlatformChoiceTest::whatANoDisplayLineNames()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    const QProcessEnvironment env = environmentOf(environment);
    // The pick is made with no arguments, so the line depends on the environment alone.
    QCOMPARE(rt::noDisplayMessage(rt::choosePlatform(env, {"./lumivex"}), env), said);
}

// No application object is made, because these functions need only an environment and strings.
QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platform_choice.moc"
