/*
 * Implements the real clock, random numbers, sound, message boxes and program launcher, and holds
 * the one process-wide Services table that every helper below reads through services(). Because
 * each helper goes through that table, whatever installServices() puts there reaches all callers;
 * any slot left null falls back to a freshly built real service. Relative names are resolved
 * against files->currentDir().
 */
#include "runtime/services.h"

#include "runtime/cp1252.h"
#include "runtime/disk_files.h"
#include "runtime/message_box.h"
#include "runtime/program.h"
#include "runtime/settings_file.h"
#include "runtime/sound_player.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <random>

namespace rt {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class StdRandom final : public Random {
public:
    void seed(quint32 s) override { engine_.seed(s); }
    float next() override
    {
        // 24 bits: every value is exact in single precision and below 1.
        return float(engine_() >> 8) / 16777216.0f;
    }

private:
    // A fixed seed: until randomize() is called, every run draws the same sequence.
    std::mt19937 engine_{0x5EED};
};

class QtSound final : public Sound {
public:
    void play(const QString& fileName) override
    {
        const QString path = resolve(fileName);
        // A name that is not a regular file only beeps; a real file plays once the sound library
        // has loaded.
        if (!QFileInfo(path).isFile()) {
            beep();
            return;
        }
        playWhenReady(QFileInfo(path).absoluteFilePath());
    }
    void beep() override { QApplication::beep(); }
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& prompt, int buttons, const QString& title) override
    {
        // Over the window in front; never owned by one that is going away.
        QWidget* over = QApplication::activeWindow();
        if (over && !over->isVisible())
            over = nullptr;
        const std::unique_ptr<QMessageBox> box = makeMessageBox(prompt, buttons, title, over);
        box->exec();
        // Once the modal box closes, the keyboard goes back to the window it was shown over.
        if (over)
            over->activateWindow();
    }
};

class ProcessLauncher final : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        // Not waited for; the started program's working directory is this process's current one.
        return QProcess::startDetached(program, arguments, QDir::currentPath());
    }
};

} // namespace

Services realServices()
{
    Services s;
    s.clock = std::make_shared<SystemClock>();
    s.random = std::make_shared<StdRandom>();
    s.sound = std::make_shared<QtSound>();
    s.settings = std::make_shared<SettingsFile>();
    s.messages = std::make_shared<QtMessageBoxes>();
    s.launcher = std::make_shared<ProcessLauncher>();
    s.files = std::make_shared<DiskFiles>();
    return s;
}

Services& services()
{
    // Built on the first call, so the real services exist before any test replaces them.
    static Services s = realServices();
    return s;
}

void installServices(Services s)
{
    Services& cur = services();
    // A whole fresh real set is built here, and only its members for the null slots are kept; a
    // test can fake the clock alone this way.
    Services base = realServices();
    cur.clock = s.clock ? s.clock : base.clock;
    cur.random = s.random ? s.random : base.random;
    cur.sound = s.sound ? s.sound : base.sound;
    cur.settings = s.settings ? s.settings : base.settings;
    cur.messages = s.messages ? s.messages : base.messages;
    cur.launcher = s.launcher ? s.launcher : base.launcher;
    cur.files = s.files ? s.files : base.files;
}

float clockSeconds()
{
    const QTime t = services().clock->now().time();
    // For example, 13:00:00.250 gives 46800250 ms, which becomes 46800.25.
    return float(t.msecsSinceStartOfDay() / 1000.0);
}

QDate today() { return services().clock->now().date(); }
QTime timeOfDay() { return services().clock->now().time(); }

QString dateText(const QDate& d)
{
    // The bare C locale has no short date worth the name: day/month/year then.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    return system.toString(d, QLocale::ShortFormat);
}
QString timeText(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

// The division truncates, so 00:00:00.500 also gives 0 and reads as false.
bool timeAsBoolean(const QTime& t) { return t.msecsSinceStartOfDay() / 1000 != 0; }

// Only the low 32 bits of the milliseconds since the epoch become the seed.
void randomize() { services().random->seed(quint32(services().clock->now().toMSecsSinceEpoch())); }
float rnd() { return services().random->next(); }

void playSound(const QString& fileName) { services().sound->play(fileName); }
void beep() { services().sound->beep(); }
void msgBox(const QString& prompt, int buttons, const QString& title)
{
    // The BoxUp object lives for the whole modal show.
    const Program::BoxUp up;
    services().messages->show(prompt, buttons, title);
}
void saveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    services().settings->save(app, section, key, value);
}

QString appPath() { return services().files->programDir(); }

QString resolve(const QString& name)
{
    // For example, "a.txt" with current directory "/home/u" becomes "/home/u/a.txt".
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir(services().files->currentDir()).filePath(name);
}

QString dir(const QString& path)
{
    const QFileInfo wanted(resolve(path));
    // Listing the folder, not asking for the name, keeps the comparison exact
    // whatever the file system thinks of case.
    const QStringList entries = services().files->list(wanted.absolutePath());
    // Only the bare name comes back, as listed: asking for "A.TXT" when the folder holds "a.txt"
    // gives "".
    return entries.contains(wanted.fileName(), Qt::CaseSensitive) ? wanted.fileName() : QString();
}

// Missing and Failed both come back as false.
bool kill(const QString& path) { return services().files->remove(resolve(path)) == FileResult::Done; }

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<QByteArray> data = services().files->read(resolve(path));
    // A file that cannot be read gives nullopt rather than an empty list of lines.
    if (!data)
        return std::nullopt;
    return cp1252Lines(*data);
}

} // namespace rt
