#pragma once
// What the windows need from the machine. The program installs the real
// services; tests install fakes, so nothing depends on the real clock, the
// sound card, the user's settings or the file system layout.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(quint32 seed) = 0;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Returns at once; a new sound stops the one playing; a missing file
    // plays the default sound.
    virtual void play(const QString& fileName) = 0;
    virtual void beep() = 0;
};

class Settings {
public:
    virtual ~Settings() = default;
    virtual void save(const QString& app, const QString& section, const QString& key,
                      const QString& value) = 0;
};

enum class MsgIcon { None = 0, Critical = 16, Information = 64 };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; OK only.
    virtual void show(const QString& prompt, int buttons, const QString& title) = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program without waiting; false when it cannot be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

// A new file being written, open until committed or dropped.
class NewFile {
public:
    virtual ~NewFile() = default;
    // The bytes taken, which may be fewer than offered (a full disk); -1 on failure.
    virtual qint64 write(const QByteArray& bytes) = 0;
    // Flushes, forces the bytes to the disk and closes: true only when all of
    // that worked, so the file survives a crash or a power cut whole.
    virtual bool commit() = 0;
};

enum class FileResult { Done, Missing, Exists, Failed };

// A file as the disk tells it apart from every other, whatever its names.
struct FileKey {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileKey&) const = default;
};

// What a name stands for, looked at without opening it.
struct NameLook {
    bool present = false;              // a link that leads nowhere is there too
    bool isLink = false;               // a symbolic link
    FileKey own;                       // the name's own file: a link's, not its target's
    std::optional<FileKey> reached;    // the file read through the name, if any
};

// The windows' own file work (listing a folder, reading, and the steps of
// moving the tip file between its names) goes through here; paths are
// absolute.
class Files {
public:
    virtual ~Files() = default;
    // The directory that holds the program.
    virtual QString programDir() const = 0;
    // The directory relative names are taken from.
    virtual QString currentDir() const = 0;
    // The names of a folder's normal files: no folders, no hidden files.
    virtual QStringList list(const QString& folder) = 0;
    // The whole content; nullopt when the file cannot be read.
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    // Creates the file only when no file of this name exists: null otherwise.
    virtual std::unique_ptr<NewFile> create(const QString& path) = 0;
    // The names of a folder's hidden files, those whose name starts with a dot.
    virtual QStringList listHidden(const QString& folder) = 0;
    // Gives an existing file a second name, never replacing a file that has
    // it: Exists when the name is taken.
    virtual FileResult link(const QString& existing, const QString& name) = 0;
    // Gives the file the other name in one step, replacing whatever has it;
    // the old name is gone then. Missing when there was no such file.
    virtual FileResult replace(const QString& from, const QString& to) = 0;
    // Missing when there was no such file.
    virtual FileResult remove(const QString& path) = 0;
    // Makes the names just given or removed in the folder survive a crash.
    virtual bool syncFolder(const QString& folder) = 0;
    // What the name stands for; nullopt when the disk will not say (a
    // folder that may not be searched).
    virtual std::optional<NameLook> look(const QString& path) = 0;
    // Whether a process of this id runs on the machine: a file a copy of the
    // program names after itself is left alone while that copy may need it.
    virtual bool processRuns(qint64 pid) = 0;
};

struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<Sound> sound;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<MessageBoxes> messages;
    std::shared_ptr<Launcher> launcher;
    std::shared_ptr<Files> files;
};

// The services in use. Real ones until a test installs others.
Services& services();
void installServices(Services s);
Services realServices();

// ---- Helpers the windows call, built on the services above ----

// The time of day in seconds since midnight, single precision.
float clockSeconds();
QDate today();
QTime timeOfDay();
QString dateText(const QDate& d);   // system short date
QString timeText(const QTime& t);   // whole seconds
// A time of day read as a truth value: false only at midnight, 00:00:00.
bool timeAsBoolean(const QTime& t);

void randomize();                   // seeds from the clock
float rnd();

void playSound(const QString& fileName);
void beep();
void msgBox(const QString& prompt, int buttons, const QString& title);
void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

// Program directory and relative names.
QString appPath();
QString resolve(const QString& name);  // a relative name against the current directory

// The name as found in the directory listing, or "" (exact, case-sensitive;
// normal files only: no directories, no hidden files).
QString dir(const QString& path);

bool kill(const QString& path);

// All lines of a Windows-1252 text file, line ends removed; nullopt when it
// cannot be opened.
std::optional<QStringList> readLines(const QString& path);

} // namespace rt
