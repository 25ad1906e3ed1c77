/*
 * Implements the fake disk and the session setup behind the tests. Every Files step first passes
 * through allows, which consults the beforeStep hook, and only then reaches the real DiskFiles
 * code, so a test can fail any single step with the disk untouched. Created files are FakeNewFile
 * objects that also apply the spaceLeft limit and the commit hook. A Session resets the program,
 * turns off clock-driven timers, records ends and installs the fake Machine; its destructor
 * restores the real services.
 */
#include "tests/support/fakes.h"

#include "app/wiring.h"
#include "runtime/look.h"
#include "runtime/program.h"
#include "tests/support/checks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace fakes {

namespace {

// The windows under test wear the classic style, palette and font that users
// see; the whole test program keeps them once they are set.
void wearTheClassicLook()
{
    // The static initializer runs applyClassicLook once per test program, however many Sessions
    // are built.
    static const bool worn = [] {
        rt::applyClassicLook();
        return true;
    }();
    (void)worn;
}

// A file written on the fake disk: its writes and its commit can fail too.
// Nothing is forced to the real disk: the tests need no power cut to pass,
// and thousands of syncs would only slow them down.
class FakeNewFile final : public rt::NewFile {
public:
    FakeNewFile(Files& disk, const QString& path) : disk_(disk), file_(path) {}
    // NewOnly makes opening fail if the path already exists. Unbuffered sends each write straight
    // to the file, so the spaceLeft count matches what QFile accepted.
    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered); }
    qint64 write(const QByteArray& bytes) override
    {
        if (!disk_.allows(FileStep::Write, file_.fileName()) || disk_.spaceLeft == 0)
            return -1;
        // With 5 bytes left, a write of 8 takes 5, writes 5 and leaves spaceLeft at 0. The next
        // write then returns -1. A negative limit takes the whole buffer.
        const qint64 taken = disk_.spaceLeft < 0 ? bytes.size() : std::min<qint64>(bytes.size(), disk_.spaceLeft);
        const qint64 n = file_.write(bytes.left(taken));
        // The count is only decremented when a limit is set, so -1 stays unlimited.
        if (n > 0 && disk_.spaceLeft > 0)
            disk_.spaceLeft -= n;
        return n;
    }
    bool commit() override
    {
        const bool allowed = disk_.allows(FileStep::Commit, file_.fileName());
        // The file is closed even when the hook refuses, so the handle never outlives the commit.
        // Success needs both the hook and a QFile with no error.
        file_.close();
        return allowed && file_.error() == QFile::NoError;
    }

private:
    Files& disk_;
    QFile file_;
};

} // namespace

QStringList Files::list(const QString& folder)
{
    return allows(FileStep::List, folder) ? DiskFiles::list(folder) : QStringList();
}

QStringList Files::listHidden(const QString& folder)
{
    return allows(FileStep::ListHidden, folder) ? DiskFiles::listHidden(folder) : QStringList();
}

std::optional<QByteArray> Files::read(const QString& path)
{
    return allows(FileStep::Read, path) ? DiskFiles::read(path) : std::nullopt;
}

std::unique_ptr<rt::NewFile> Files::create(const QString& path)
{
    if (!allows(FileStep::Create, path))
        return nullptr;
    auto file = std::make_unique<FakeNewFile>(*this, path);
    // Returns nullptr when the file cannot be opened, for example because the path already exists.
    return file->open() ? std::move(file) : nullptr;
}

rt::FileResult Files::link(const QString& existing, const QString& name)
{
    if (!allows(FileStep::Link, name))
        return rt::FileResult::Failed;
    // Without links, the existing name is moved to the new one and so disappears. An occupied name
    // gives Exists, and a failed rename is reported as Missing.
    if (!renamesForLinks)
        return DiskFiles::link(existing, name);
    if (QFileInfo::exists(name))
        return rt::FileResult::Exists;
    return QFile::rename(existing, name) ? rt::FileResult::Done : rt::FileResult::Missing;
}

rt::FileResult Files::replace(const QString& from, const QString& to)
{
    return allows(FileStep::Replace, from) ? DiskFiles::replace(from, to) : rt::FileResult::Failed;
}

rt::FileResult Files::remove(const QString& path)
{
    return allows(FileStep::Remove, path) ? DiskFiles::remove(path) : rt::FileResult::Failed;
}

bool Files::syncFolder(const QString& folder)
{
    // Nothing is synced: this succeeds when the hook allows it and the folder is a directory.
    return allows(FileStep::SyncFolder, folder) && QFileInfo(folder).isDir();
}

std::optional<rt::NameLook> Files::look(const QString& path)
{
    return allows(FileStep::Look, path) ? DiskFiles::look(path) : std::nullopt;
}

bool Files::processRuns(qint64 pid)
{
    // The test process itself always counts as running.
    return pid == QCoreApplication::applicationPid() || otherCopies.contains(pid);
}

void Machine::install() const
{
    rt::Services s;
    s.clock = clock;
    s.random = random;
    s.sound = sound;
    s.settings = settings;
    s.messages = messages;
    s.launcher = launcher;
    s.files = files;
    rt::installServices(s);
}

Session::Session()
{
    wearTheClassicLook();
    wireLumivex();
    rt::Program& p = rt::Program::instance();
    p.reset();
    // From here on, timers advance only through explicit tick calls.
    p.setClockDrivesTimers(false);
    p.setEndHandler([this] { ++ends; });
    machine.install();
}

Session::~Session()
{
    rt::Program& p = rt::Program::instance();
    p.reset();
    // The end handler captures this Session, so it is cleared before the Session goes away.
    p.setEndHandler({});
    rt::installServices(rt::realServices());
}

bool Session::ended() const { return rt::Program::instance().ended(); }

bool linkFile(const QString& existing, const QString& name, Link how)
{
    const QFileInfo target(existing);
    // For existing /d/a and name /d/b, the symbolic link's text is just "a"; across folders it is
    // the full existing path.
    const QString text = target.absolutePath() == QFileInfo(name).absolutePath() ? target.fileName() : existing;
    const int done = how == Link::Hard
                         ? ::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData())
                         : ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(name).constData());
    // Both ::link and ::symlink return 0 on success. On failure the name is reported and false is
    // returned.
    HELPER_VERIFY2(done == 0, qPrintable(name));
    return true;
}

bool layOneFile(OneFile how, const QString& tips, const QString& parked, const QByteArray& bytes)
{
    switch (how) {
    // The && stops at a failed write, so no link is made to a missing file.
    case OneFile::TipsLinkToParked: return writeFile(parked, bytes) && linkFile(parked, tips, Link::Symbolic);
    case OneFile::ParkedLinksToTips: return writeFile(tips, bytes) && linkFile(tips, parked, Link::Symbolic);
    case OneFile::HardLinked: return writeFile(tips, bytes) && linkFile(tips, parked, Link::Hard);
    }
    // Only reached for a value outside the enum.
    return false;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    HELPER_VERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    // Comparing the written count with the size makes a short write fail, not just a failed open.
    HELPER_COMPARE(f.write(bytes), bytes.size());
    return true;
}

} // namespace fakes
