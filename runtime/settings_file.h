#pragma once
// The settings as the desktop keeps them: a file of the user's own, written
// through QSettings, which never holds up the window that asked.
#include "runtime/services.h"

#include <chrono>

namespace rt {

// How long a write waits for the settings file's lock. Past it the setting
// stays unwritten, as in a folder the user may not write.
inline constexpr std::chrono::milliseconds kSettingsLockWait{150};

class SettingsFile final : public Settings {
public:
    void save(const QString& app, const QString& section, const QString& key, const QString& value) override;
};

} // namespace rt
