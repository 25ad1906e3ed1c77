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
    case Stage::Secure: secureCopy(); break;
    case Stage::Compare: compareTarget(); break;
    case Stage::LookAtNames: lookAtNames(); break;
    case Stage::TakeOldName: takeOldName(); break;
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
        return sourceUnreadable();
    bytes_ = std::move(*bytes);
    // A file already under the new name (a move cut short, another copy's)
    // is compared with before any copy is written: a full disk must not
    // keep the same tips under both names for good.
    if (const std::optional<QByteArray> there = files_.read(to_))
        return compareWith(*there);
    stage_ = Stage::Write;
}

void FileMove::sourceUnreadable()
{
    // Gone, while the new name holds a file: another copy of the program
    // made the move first, and the file is where the user asked for it.
    const std::optional<NameLook> old = files_.look(from_);
    if (old && !old->present && files_.read(to_)) {
        result_ = MoveResult::Moved;
        stage_ = Stage::Over;
        return;
    }
    fail(MoveResult::NotCopied);
}

void FileMove::writeCopy()
{
    temporary_ = temporaryFor(separating_ ? from_ : to_);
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
    stage_ = separating_ ? Stage::TakeOldName : Stage::Place;
}

void FileMove::placeCopy()
{
    switch (files_.link(temporary_, to_)) {
    case FileResult::Done:
        break;
    case FileResult::Exists:
        // Another copy got there first, or one cut short left the file
        // under both names: with the same bytes there, the move can end.
        dropTemporary();
        stage_ = Stage::Compare;
        return;
    case FileResult::Missing:
    case FileResult::Failed:
        return fail(MoveResult::NotCopied);
    }
    placed_ = true;
    stage_ = Stage::Secure;
}

void FileMove::secureCopy()
{
    // The new name must last before the old one goes.
    if (!files_.syncFolder(folder_))
        return takeBack(MoveResult::NotCopied);
    dropTemporary();
    stage_ = Stage::RemoveSource;
}

void FileMove::compareTarget()
{
    const std::optional<QByteArray> there = files_.read(to_);
    if (!there)
        return fail(MoveResult::NotCopied);
    compareWith(*there);
}

void FileMove::compareWith(const QByteArray& there)
{
    if (there != bytes_)
        return fail(MoveResult::Differs);
    stage_ = Stage::LookAtNames;
}

void FileMove::lookAtNames()
{
    // The old name may go over the new one only when it names a file of its
    // own: a second name of the same file would stay, and a link to the new
    // name would take its place and lead to itself. Where the disk does not
    // say, the longer way is as safe.
    const std::optional<NameLook> old = files_.look(from_);
    const std::optional<NameLook> now = files_.look(to_);
    const bool ownFile = old && now && !(old->present && old->own == now->own) &&
                         !(old->isLink && old->reached == now->reached);
    if (ownFile) {
        stage_ = Stage::RemoveSource;
        return;
    }
    separating_ = true;
    stage_ = Stage::Write;
}

void FileMove::takeOldName()
{
    // A copy of its own in place of the second name. Whoever else moves the
    // file meanwhile, every name only ever takes a file of the same bytes.
    if (files_.replace(temporary_, from_) != FileResult::Done)
        return fail(MoveResult::NotCopied);
    temporary_.clear();
    stage_ = Stage::RemoveSource;
}

void FileMove::removeSource()
{
    // Renaming over the new name, never removing: whoever else moves the
    // file meanwhile, one of the names holds it at every moment, and what
    // goes is a copy of the same bytes.
    switch (files_.replace(from_, to_)) {
    case FileResult::Done:
    case FileResult::Missing:   // another copy moved it meanwhile: the new name holds it
        break;
    case FileResult::Exists:
    case FileResult::Failed:
        // A new name found taken is not ours to take back: both names
        // keep the same bytes, which the next move resolves.
        return placed_ ? takeBack(MoveResult::NotRemoved) : fail(MoveResult::NotRemoved);
    }
    files_.syncFolder(folder_);
    result_ = MoveResult::Moved;
    stage_ = Stage::Over;
}

// The copy goes back over the old name rather than being removed: another
// copy may have given the old name's file the new name meanwhile, and
// removing it then would leave the file no name at all. Where this fails
// too, both names keep the same bytes, which the next move resolves.
void FileMove::takeBack(MoveResult why)
{
    files_.replace(to_, from_);
    fail(why);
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
