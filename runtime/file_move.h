#pragma once
// Moving a file to another name of the same folder so that a full disk, a
// crash, or other copies of the program moving the same file at the same
// moment leave it whole under one of its names.
#include "runtime/services.h"

namespace rt {

enum class MoveResult {
    Moved,
    NotCopied,    // nothing changed: the file is where it was
    NotRemoved,   // the copy was taken back: the file is where it was
};

// The copy is written under a hidden name of its own, forced to the disk,
// then given the new name, which never replaces a file; the old name goes
// only after that. A failure takes back only what this move made, so it
// never removes another copy's file.
class FileMove {
public:
    FileMove(Files& files, QString from, QString to);
    // Takes the next step; false once the move is over.
    bool step();
    MoveResult result() const { return result_; }

private:
    enum class Stage { ClearLeftovers, Read, Write, Place, RemoveSource, Over };
    void clearLeftovers();
    void readSource();
    void writeCopy();
    void placeCopy();
    void removeSource();
    void fail(MoveResult why);
    void dropTemporary();

    Files& files_;
    QString from_;
    QString to_;
    QString folder_;
    QString temporary_;
    QByteArray bytes_;
    Stage stage_ = Stage::ClearLeftovers;
    MoveResult result_ = MoveResult::NotCopied;
};

// Names relative to the current directory, both in one folder.
MoveResult moveFile(const QString& from, const QString& to);

} // namespace rt
