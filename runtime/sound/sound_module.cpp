// The sound library the program loads when it first plays a sound
// (runtime/sound_player.h).
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void lumivexPlaySound(const QString& path)
{
    // No device here and there is simply no sound: never wait on it. The
    // application owns the player: it must go before the sound library's
    // own data does at exit.
    static QPointer<QSoundEffect> effect;
    if (!effect)
        effect = new QSoundEffect(QCoreApplication::instance());
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}
