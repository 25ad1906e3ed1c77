/*
 * Redirects native user-scope QSettings into a temporary folder and records the settings file path
 * there. returnsWithin runs work on the caller's thread while a watchdog thread waits for it.
 */
#include "tests/support/settings_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fakes {

SettingsFolder::SettingsFolder()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    file_ = QSettings(QStringLiteral("Lumivex"), QStringLiteral("Lumivex")).fileName();
    QDir().mkpath(QFileInfo(file_).absolutePath());
}

QByteArray SettingsFolder::content() const
{
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool returnsWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                   const std::function<void()>& unblock)
{
    std::mutex m;
    std::condition_variable returned;
    bool done = false;
    bool late = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> hold(m);
        // The predicate covers work finishing before the wait starts; only a timeout sets late and
        // calls unblock.
        if (!returned.wait_for(hold, limit, [&] { return done; })) {
            late = true;
            unblock();
        }
    });
    work();
    {
        const std::lock_guard<std::mutex> hold(m);
        // Set under the mutex so the watchdog's predicate sees it.
        done = true;
    }
    returned.notify_one();
    watchdog.join();
    // Reading late is race-free because join has finished the watchdog.
    return !late;
}

} // namespace fakes
