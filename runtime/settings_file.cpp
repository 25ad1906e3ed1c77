#include "runtime/settings_file.h"

#include <QLockFile>
#include <QSettings>

namespace rt {
namespace {

// QSettings takes the lock beside the file when it writes and waits for it
// without end: a folder of that name left by a crashed tool or a sync
// client, or a program that keeps it, would freeze the interface for good.
// So the lock is tried first, for a moment only, and let go at once:
// QLockFile is not re-entrant, and QSettings must find it free. Only a lock
// that someone holds stops the write; any other failure (the folder not
// made yet) is QSettings' to meet, as it always was.
bool lockFreeWithin(const QString& lockPath, std::chrono::milliseconds wait)
{
    QLockFile probe(lockPath);
    if (probe.tryLock(wait)) {
        probe.unlock();
        return true;
    }
    return probe.error() != QLockFile::LockFailedError;
}

} // namespace

void SettingsFile::save(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QSettings settings(QStringLiteral("Lumivex"), app);
    if (!lockFreeWithin(settings.fileName() + QStringLiteral(".lock"), kSettingsLockWait))
        return;
    settings.setValue(section + QLatin1Char('/') + key, value);
}

} // namespace rt
