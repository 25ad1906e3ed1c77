#include "runtime/file_move.h"

#include "runtime/move_temporary.h"

#include <QFileInfo>

namespace rt {

FileMove::FileMove(Files& files, QString from, QString to)
    : files_(files), from_(std::move(from)), to_(std::move(to)), folder_(QFileInfo(to_).absolutePath())
{
}

bool FileMove::step()
{
    switch (stage_) {
    case Stage::ClearLeftovers: clearLeftovers(); break;
    case Stage::Read: readSource(); break;
    case Stage::Write: writeCopy(); break;
    case Stage::Place: placeCopy(); break;
    case Stage::RemoveSource: removeSource(); break;
    case Stage::Over: break;
    }
    return stage_ != Stage::Over;
}

void FileMove::clearLeftovers()
{
    // A copy of the program killed in the middle of a move, either way.
    clearLeftTemporaries(files_, folder_, {QFileInfo(from_).fileName(), QFileInfo(to_).fileName()});
    stage_ = Stage::Read;
}

void FileMove::readSource()
{
    std::optional<QByteArray> bytes = files_.read(from_);
    if (!bytes)
        return fail(MoveResult::NotCopied);
    bytes_ = std::move(*bytes);
    stage_ = Stage::Write;
}

void FileMove::writeCopy()
{
    temporary_ = temporaryFor(to_);
    std::unique_ptr<NewFile> copy = files_.create(temporary_);
    if (!copy) {
        temporary_.clear();   // not ours: leave it alone
        return fail(MoveResult::NotCopied);
    }
    qint64 written = 0;
    while (written < bytes_.size()) {
        // A write the disk takes in part is followed by one for the rest,
        // which tells why the disk stopped.
        const qint64 n = copy->write(bytes_.mid(written));
        if (n <= 0) {
            copy.reset();
            return fail(MoveResult::NotCopied);
        }
        written += n;
    }
    if (!copy->commit())
        return fail(MoveResult::NotCopied);
    stage_ = Stage::Place;
}

void FileMove::placeCopy()
{
    if (files_.link(temporary_, to_) != FileResult::Done)
        return fail(MoveResult::NotCopied);
    // The new name must last before the old one goes. Nobody else can have
    // taken it from us meanwhile: moving it back needs the old name free.
    if (!files_.syncFolder(folder_)) {
        files_.remove(to_);
        return fail(MoveResult::NotCopied);
    }
    dropTemporary();
    stage_ = Stage::RemoveSource;
}

void FileMove::removeSource()
{
    if (files_.remove(from_) == FileResult::Failed) {
        // The copy goes back so that the file keeps one name; it is still
        // ours, since moving it back needs the old name free.
        files_.remove(to_);
        return fail(MoveResult::NotRemoved);
    }
    // An old name someone else took away after we read it leaves our copy
    // as the only one: it stays.
    files_.syncFolder(folder_);
    result_ = MoveResult::Moved;
    stage_ = Stage::Over;
}

void FileMove::fail(MoveResult why)
{
    dropTemporary();
    result_ = why;
    stage_ = Stage::Over;
}

void FileMove::dropTemporary()
{
    if (temporary_.isEmpty())
        return;
    // Gone already where the file system renames instead of linking.
    files_.remove(temporary_);
    temporary_.clear();
}

MoveResult moveFile(const QString& from, const QString& to)
{
    FileMove move(*services().files, resolve(from), resolve(to));
    while (move.step()) {
    }
    return move.result();
}

} // namespace rt
