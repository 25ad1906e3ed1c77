#pragma once
// The real settings file, in a folder of the test's own: QSettings is
// pointed there, never at the user's settings.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

namespace fakes {

class SettingsFolder {
public:
    SettingsFolder();
    // The file the program's settings go to, and the lock QSettings takes beside it.
    // Kept as text: a QSettings made while another one waits for its lock
    // would wait too.
    QString file() const { return file_; }
    QString lock() const { return file_ + QStringLiteral(".lock"); }
    // The file's bytes, or "<missing>".
    QByteArray content() const;

private:
    QTemporaryDir dir_;
    QString file_;
};

// Runs `work` here. Should it not have returned within `limit`, `unblock`
// runs on another thread so that it can: a test that would hang fails.
// True when `work` returned in time.
[[nodiscard]] bool returnsWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                                 const std::function<void()>& unblock);

} // namespace fakes
