#pragma once
// Stand-ins for the machine: a clock that only moves when told, a scripted
// random sequence, and recorders for sounds, beeps, settings, message boxes
// and started programs.
#include "runtime/convert.h"
#include "runtime/disk_files.h"
#include "runtime/services.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

namespace fakes {

class Clock final : public rt::Clock {
public:
    QDateTime time{QDate(1999, 8, 11), QTime(12, 0, 0)};
    QDateTime now() const override { return time; }
    // The same day at a time given in milliseconds since midnight.
    void setTimeOfDay(int ms) { time = QDateTime(time.date(), QTime::fromMSecsSinceStartOfDay(ms)); }
};

class Random final : public rt::Random {
public:
    std::deque<float> script;   // values handed out first
    float fallback = 0.0f;
    quint32 seeded = 0;
    int seedCount = 0;
    void seed(quint32 s) override { seeded = s; ++seedCount; }
    float next() override
    {
        if (script.empty())
            return fallback;
        const float v = script.front();
        script.pop_front();
        return v;
    }
};

class Sound final : public rt::Sound {
public:
    QStringList played;
    int beeps = 0;
    void play(const QString& f) override { played << f; }
    void beep() override { ++beeps; }
};

class Settings final : public rt::Settings {
public:
    struct Write { QString app, section, key, value; };
    std::vector<Write> writes;
    void save(const QString& a, const QString& s, const QString& k, const QString& v) override
    {
        writes.push_back({a, s, k, v});
    }
};

class Messages final : public rt::MessageBoxes {
public:
    struct Box { QString prompt; int buttons; QString title; };
    std::vector<Box> shown;
    std::function<void()> whileShown;   // runs "while the box is up"
    void show(const QString& p, int b, const QString& t) override
    {
        shown.push_back({p, b, t});
        if (whileShown)
            whileShown();
    }
};

class Launcher final : public rt::Launcher {
public:
    struct Start { QString program; QStringList arguments; };
    std::vector<Start> started;
    bool succeed = true;
    bool start(const QString& p, const QStringList& a) override
    {
        started.push_back({p, a});
        return succeed;
    }
};

// The steps the program takes on files, as the disk below sees them.
enum class FileStep { List, Read, Create, Write, Commit, Link, Remove, SyncFolder, ListHidden, Replace, Look };

// Two real folders, the program's and a current one, on a disk that can be
// made to fail any step or to fill up.
class Files final : public rt::DiskFiles {
public:
    QTemporaryDir programDirectory;
    QTemporaryDir workDirectory;
    bool sameDirectory = true;   // the program runs in its own directory
    // Runs before every step with the path it works on (for a link, the new
    // name); false makes the step fail with the disk untouched. It may change
    // the disk first, as another copy of the program would.
    std::function<bool(FileStep, const QString& path)> beforeStep;
    // The bytes the disk still takes: a write beyond them is cut short, the
    // next one fails. Negative: no limit.
    qint64 spaceLeft = -1;
    // A file system without links: the file is renamed, never over another.
    bool renamesForLinks = false;
    // The process ids of the other copies of the program that run; this
    // one runs too, and no other process does.
    QSet<qint64> otherCopies;

    QString programDir() const override { return programDirectory.path(); }
    QString currentDir() const override { return sameDirectory ? programDirectory.path() : workDirectory.path(); }
    QStringList list(const QString& folder) override;
    QStringList listHidden(const QString& folder) override;
    std::optional<QByteArray> read(const QString& path) override;
    std::unique_ptr<rt::NewFile> create(const QString& path) override;
    rt::FileResult link(const QString& existing, const QString& name) override;
    // The step's path is the name that goes.
    rt::FileResult replace(const QString& from, const QString& to) override;
    rt::FileResult remove(const QString& path) override;
    bool syncFolder(const QString& folder) override;
    std::optional<rt::NameLook> look(const QString& path) override;
    bool processRuns(qint64 pid) override;

    bool allows(FileStep step, const QString& path) const { return !beforeStep || beforeStep(step, path); }
};

// Everything at once, installed into the runtime.
struct Machine {
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Random> random = std::make_shared<Random>();
    std::shared_ptr<Sound> sound = std::make_shared<Sound>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Messages> messages = std::make_shared<Messages>();
    std::shared_ptr<Launcher> launcher = std::make_shared<Launcher>();
    std::shared_ptr<Files> files = std::make_shared<Files>();
    void install() const;
};

// A fresh program on a fresh fake machine: every window forgotten, timers
// ticked by hand only, the program's end recorded instead of quitting.
class Session {
public:
    Session();
    ~Session();
    Machine machine;
    int ends = 0;
    bool ended() const;
};

// Writes the bytes into a real file, mostly in one of the fake machine's
// directories; false, with the failure reported, when it is not written whole.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

// A second name for a file, as a user gives one with ln or ln -s; a symbolic
// link to a file of the same folder names it alone, as ln -s writes it.
enum class Link { Symbolic, Hard };
[[nodiscard]] bool linkFile(const QString& existing, const QString& name, Link how);

// One file of these bytes under both of the tip file's names, as a user
// may leave it: one name a symbolic link to the other, or two hard links.
enum class OneFile { TipsLinkToParked, ParkedLinksToTips, HardLinked };
[[nodiscard]] bool layOneFile(OneFile how, const QString& tips, const QString& parked, const QByteArray& bytes);

// A number written with a comma in a worked example, as a system with the
// given decimal separator shows it.
inline QString withSeparator(const char* commaText, QChar separator)
{
    QString t = QString::fromUtf8(commaText);
    t.replace(QLatin1Char(','), separator);
    return t;
}

// The same number as this system shows it.
inline QString shown(const char* commaText) { return withSeparator(commaText, rt::decimalSeparator()); }

} // namespace fakes
