#pragma once
// Moving a file to another name of the same folder so that a full disk, a
// crash, or other copies of the program moving the same file at the same
// moment leave it whole under one of its names.
#include "runtime/services.h"

namespace rt {

enum class MoveResult {
    Moved,
    NotCopied,    // nothing changed: the file is where it was
    NotRemoved,   // the old name could not go: the file is where it was,
                  // under the new name too when that could not go either
    Differs,      // both names hold files, not the same: both stay as they are
};

// The copy is written under a hidden name of its own, forced to the disk,
// then given the new name, which never replaces a file. The old name goes
// only after that, and never by removing it: its file takes the new name
// over the copy, which holds the same bytes. So the file always has one of
// its names, and a file that is not the same is never replaced. A failure
// takes back only what this move made.
//
// The same bytes already under both names (a move cut short) end as after
// a move; different files under both are left for the user to choose. Two
// names of one file (a hard link, or a symbolic link to the other name)
// end the same way: a copy of its own first takes the old name, since
// renaming a second name of a file over the first does nothing, and a link
// renamed over the file it leads to would lead to itself.
//
// An old name already gone while the new one holds a file is a move made
// by another copy of the program: the user has what was asked for.
class FileMove {
public:
    FileMove(Files& files, QString from, QString to);
    // Takes the next step; false once the move is over.
    bool step();
    MoveResult result() const { return result_; }

private:
    enum class Stage {
        ClearLeftovers, Read, Write, Place, Secure, Compare, LookAtNames, TakeOldName, RemoveSource, Over
    };
    void clearLeftovers();
    void readSource();
    void sourceUnreadable();
    void writeCopy();
    void placeCopy();
    void secureCopy();
    void compareTarget();
    void compareWith(const QByteArray& there);
    void lookAtNames();
    void takeOldName();
    void removeSource();
    void takeBack(MoveResult why);
    void fail(MoveResult why);
    void dropTemporary();

    Files& files_;
    QString from_;
    QString to_;
    QString folder_;
    QString temporary_;
    QByteArray bytes_;
    bool placed_ = false;       // the new name is ours
    bool separating_ = false;   // the copy goes to the old name, not the new one
    Stage stage_ = Stage::ClearLeftovers;
    MoveResult result_ = MoveResult::NotCopied;
};

// Names relative to the current directory, both in one folder.
MoveResult moveFile(const QString& from, const QString& to);

} // namespace rt
