/*
 * Implements the file operations with POSIX calls. create opens a new name exclusively and returns
 * a NewFile, whose commit flushes the data and closes the file. link and replace give names to
 * files, look reports what a name is without following it, and processRuns probes a process id.
 * Failures come back as results or empty optionals, with ENOENT told apart as Missing. Every path
 * passes through QFile::encodeName first.
 */
#include "runtime/disk_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

class DiskNewFile final : public NewFile {
public:
    explicit DiskNewFile(int fd) : fd_(fd) {}
    ~DiskNewFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DiskNewFile(const DiskNewFile&) = delete;
    DiskNewFile& operator=(const DiskNewFile&) = delete;

    // Only EINTR is retried; a short write returns the count written, and the caller must handle
    // it.
    qint64 write(const QByteArray& bytes) override
    {
        if (fd_ < 0)
            return -1;
        for (;;) {
            const ssize_t n = ::write(fd_, bytes.constData(), size_t(bytes.size()));
            if (n >= 0)
                return qint64(n);
            if (errno != EINTR)
                return -1;
        }
    }

    // fsync runs before close, and fd_ becomes -1 whatever the outcome. The destructor then closes
    // nothing twice, and later writes fail.
    bool commit() override
    {
        if (fd_ < 0)
            return false;
        const bool synced = ::fsync(fd_) == 0;
        // Some file systems report a failed write back only at the close.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return synced && closed;
    }

private:
    int fd_;
};

// Errors meaning the file system does not support hard links.
bool linksUnsupported(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

} // namespace

QString DiskFiles::programDir() const { return QCoreApplication::applicationDirPath(); }
QString DiskFiles::currentDir() const { return QDir::currentPath(); }

QStringList DiskFiles::list(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// QDir::Hidden lets dot files through, and the filter keeps only names that start with ".".
QStringList DiskFiles::listHidden(const QString& folder)
{
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    return all.filter(QRegularExpression(QStringLiteral("^\\.")));
}

std::optional<QByteArray> DiskFiles::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = f.readAll();
    // A read error after a successful open counts as failure, not as partial data.
    if (f.error() != QFile::NoError)
        return std::nullopt;
    return data;
}

std::unique_ptr<NewFile> DiskFiles::create(const QString& path)
{
    // O_CREAT with O_EXCL fails when the name already exists, even as a symbolic link; the mode is
    // reduced by the umask.
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    return std::make_unique<DiskNewFile>(fd);
}

FileResult DiskFiles::link(const QString& existing, const QString& name)
{
    const QByteArray from = native(existing);
    const QByteArray to = native(name);
    // link fails when the new name exists and leaves both names untouched.
    if (::link(from.constData(), to.constData()) == 0)
        return FileResult::Done;
    int error = errno;
    if (linksUnsupported(error)) {
        // The fallback renames instead, and RENAME_NOREPLACE refuses an existing target; on
        // success the file no longer has its old name.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return FileResult::Done;
        error = errno;
    }
    // errno here comes from whichever call ran last.
    if (error == EEXIST)
        return FileResult::Exists;
    return error == ENOENT ? FileResult::Missing : FileResult::Failed;
}

FileResult DiskFiles::replace(const QString& from, const QString& to)
{
    // rename replaces an existing target in a single step.
    if (::rename(native(from).constData(), native(to).constData()) == 0)
        return FileResult::Done;
    return errno == ENOENT ? FileResult::Missing : FileResult::Failed;
}

FileResult DiskFiles::remove(const QString& path)
{
    if (::unlink(native(path).constData()) == 0)
        return FileResult::Done;
    return errno == ENOENT ? FileResult::Missing : FileResult::Failed;
}

bool DiskFiles::syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A folder that cannot be synced on its own (EINVAL) is kept by the
    // file system's own means: nothing more can be asked of it.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

std::optional<NameLook> DiskFiles::look(const QString& path)
{
    const QByteArray name = native(path);
    struct stat own {};
    if (::lstat(name.constData(), &own) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<NameLook>(NameLook{}) : std::nullopt;
    NameLook look;
    look.present = true;
    look.isLink = S_ISLNK(own.st_mode);
    look.own = {quint64(own.st_dev), quint64(own.st_ino)};
    struct stat reached {};
    // For a link whose target cannot be stat'ed, reached keeps its default.
    if (!look.isLink)
        look.reached = look.own;
    else if (::stat(name.constData(), &reached) == 0)
        look.reached = FileKey{quint64(reached.st_dev), quint64(reached.st_ino)};
    return look;
}

// Signal 0 delivers nothing; kill only checks that the process exists and may be signalled.
bool DiskFiles::processRuns(qint64 pid)
{
    // Only a real process id: 0 and -1 would ask about groups of processes.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // A process of another user runs too, though it may not be signalled.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace rt
