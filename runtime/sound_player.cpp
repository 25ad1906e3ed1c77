#include "runtime/sound_player.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>
#include <thread>

namespace rt {
namespace {

using PlayFn = void (*)(const QString&);

struct Player {
    enum class State { Idle, Loading, Ready, Absent } state = State::Idle;
    QString waiting;
    PlayFn play = nullptr;
    std::thread loader;
};

Player& player()
{
    static Player p;
    return p;
}

// On the main thread, once the loader is done.
void loaded(PlayFn play)
{
    Player& p = player();
    if (p.loader.joinable())
        p.loader.join();
    p.play = play;
    p.state = play ? Player::State::Ready : Player::State::Absent;
    if (play && !p.waiting.isEmpty())
        play(p.waiting);
    p.waiting.clear();
}

} // namespace

void playWhenReady(const QString& path)
{
    Player& p = player();
    switch (p.state) {
    case Player::State::Ready:
        p.play(path);
        return;
    case Player::State::Absent:
        return;
    case Player::State::Loading:
        p.waiting = path;
        return;
    case Player::State::Idle:
        break;
    }
    p.waiting = path;
    p.state = Player::State::Loading;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        if (player().loader.joinable())
            player().loader.join();
    });
    // The loading begins once the event loop runs again, after the windows
    // being shown are up: loading maps and links a few dozen libraries and
    // holds the dynamic loader's lock meanwhile, which every new thread (the
    // pictures' decoding) waits for, and the first windows with it.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/lumivex-sound");
        player().loader = std::thread([module] {
            QLibrary library(module);
            const auto play = library.load() ? reinterpret_cast<PlayFn>(library.resolve("lumivexPlaySound")) : nullptr;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [play] { loaded(play); }, Qt::QueuedConnection);
        });
    });
}

} // namespace rt
