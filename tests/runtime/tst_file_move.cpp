#include "runtime/file_move.h"
#include "tests/support/checks.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <sys/stat.h>
#include <cstdio>

using fakes::FileStep;
using rt::MoveResult;

namespace {

const QByteArray kTips("Un photon n'a pas d'\xE2ge.\r\n\r\nLa lumi\xE8re va vite.\r\n");
const char* const kMissing = "<absent>";
const char* const kLeadsNowhere = "<a link that leads nowhere>";

// A process id no program has; and one of another copy of the program, which runs.
const qint64 kGone = 999999;
const qint64 kOtherCopy = 424242;

// The tip file's two names in a folder of the fake disk.
struct Folder {
    fakes::Files disk;
    QString tips = disk.programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel"));
    QString parked = disk.programDirectory.filePath(QStringLiteral("TIPSOFDAY.Qel"));

    // A park moves the tips to their parked name, a restore back.
    QString from(bool parks) const { return parks ? tips : parked; }
    QString to(bool parks) const { return parks ? parked : tips; }
    QString inFolder(const QString& name) const { return disk.programDirectory.filePath(name); }

    // What the name reads as; a name that is there but leads nowhere (a
    // link to itself, to a file gone) is not taken for an absent one.
    static QByteArray content(const QString& path)
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
        return QFileInfo(path).isSymLink() ? QByteArray(kLeadsNowhere) : QByteArray(kMissing);
    }
    // Copies half made or left behind.
    QStringList hidden() const
    {
        return QDir(disk.programDirectory.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
            .filter(QRegularExpression(QStringLiteral("^\\.")));
    }
};

MoveResult runToTheEnd(rt::FileMove& move)
{
    while (move.step()) {
    }
    return move.result();
}

enum class Where { Source, Target, Copy, Folder };

enum class Act {
    Fail,
    OtherCopyWritesTarget,    // the step runs after another file took the new name
    OtherCopyMovesTheTips,    // the step runs after another copy gave the tips the new name
    OtherCopyRemovesSource,   // the step runs after the old name went
    OtherCopyMakesTheMove,    // the step runs after another copy renamed the old name to the new
};

struct Fault {
    FileStep step;
    Where where;
    Act act = Act::Fail;
};

// The disk's answer to each step of a move from one name to another: the
// faults listed act where their step meets their name, the rest goes well.
std::function<bool(FileStep, const QString&)> faultsAt(const QString& from, const QString& to,
                                                       const std::vector<Fault>& faults)
{
    return [=](FileStep step, const QString& path) {
        const Where where = path == from ? Where::Source
                            : path == to ? Where::Target
                            : QFileInfo(path).fileName().startsWith(QLatin1Char('.')) ? Where::Copy
                                                                                        : Where::Folder;
        for (const Fault& fault : faults) {
            if (fault.step != step || fault.where != where)
                continue;
            switch (fault.act) {
            case Act::Fail: return false;
            case Act::OtherCopyWritesTarget: return QFile::exists(to) || fakes::writeFile(to, "autre copie");
            case Act::OtherCopyMovesTheTips: return QFile::exists(to) || fakes::writeFile(to, kTips);
            case Act::OtherCopyRemovesSource: return QFile::remove(from) || true;
            case Act::OtherCopyMakesTheMove: return ::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
            }
        }
        return true;
    };
}

struct StepCase {
    const char* what;
    std::vector<Fault> faults;
    qint64 spaceLeft;
    MoveResult result;
    const char* source;   // what lies under each name afterwards; null: the tips
    const char* target;
    int leftBehind = 0;   // hidden copies that could not be removed
    const char* targetBefore = kMissing;   // what lies under the new name before; null: the tips
};

const StepCase kStepCases[] = {
    {"tip file unreadable", {{FileStep::Read, Where::Source}}, -1, MoveResult::NotCopied, nullptr, kMissing},
    {"no copy can be made", {{FileStep::Create, Where::Copy}}, -1, MoveResult::NotCopied, nullptr, kMissing},
    {"disk full in the middle of the copy", {}, 5, MoveResult::NotCopied, nullptr, kMissing},
    {"disk full before the copy", {}, 0, MoveResult::NotCopied, nullptr, kMissing},
    {"write refused", {{FileStep::Write, Where::Copy}}, -1, MoveResult::NotCopied, nullptr, kMissing},
    {"copy not committed to the disk", {{FileStep::Commit, Where::Copy}}, -1, MoveResult::NotCopied, nullptr,
     kMissing},
    {"new name refused", {{FileStep::Link, Where::Target}}, -1, MoveResult::NotCopied, nullptr, kMissing},
    {"new name taken meanwhile by another file", {{FileStep::Link, Where::Target, Act::OtherCopyWritesTarget}}, -1,
     MoveResult::Differs, nullptr, "autre copie"},
    {"new name taken meanwhile by the same tips", {{FileStep::Link, Where::Target, Act::OtherCopyMovesTheTips}}, -1,
     MoveResult::Moved, kMissing, nullptr},
    {"new name does not last", {{FileStep::SyncFolder, Where::Folder}}, -1, MoveResult::NotCopied, nullptr,
     kMissing},
    // The copy cannot go back either: the tips stay under both names.
    {"new name does not last nor goes", {{FileStep::SyncFolder, Where::Folder}, {FileStep::Replace, Where::Target}},
     -1, MoveResult::NotCopied, nullptr, nullptr},
    {"old name cannot be removed", {{FileStep::Replace, Where::Source}}, -1, MoveResult::NotRemoved, nullptr,
     kMissing},
    {"old name gone meanwhile", {{FileStep::Replace, Where::Source, Act::OtherCopyRemovesSource}}, -1,
     MoveResult::Moved, kMissing, nullptr},
    {"neither name can be removed", {{FileStep::Replace, Where::Source}, {FileStep::Replace, Where::Target}}, -1,
     MoveResult::NotRemoved, nullptr, nullptr},
    {"copy's own name stays behind", {{FileStep::Remove, Where::Copy}}, -1, MoveResult::Moved, kMissing, nullptr,
     1},
    // What a move cut short leaves, or another file of the user's.
    {"the same tips under both names", {}, -1, MoveResult::Moved, kMissing, nullptr, 0, nullptr},
    // Nothing to copy then: a full disk keeps no file under both names.
    {"the same tips under both names, the disk full", {}, 0, MoveResult::Moved, kMissing, nullptr, 0, nullptr},
    {"another file under the new name", {}, -1, MoveResult::Differs, nullptr, "autres trucs", 0, "autres trucs"},
    {"the same tips under both names, the new one unreadable", {{FileStep::Read, Where::Target}}, -1,
     MoveResult::NotCopied, nullptr, nullptr, 0, nullptr},
    // A new name this move did not make is not its to take back.
    {"the same tips under both names, the old one cannot be removed", {{FileStep::Replace, Where::Source}}, -1,
     MoveResult::NotRemoved, nullptr, nullptr, 0, nullptr},
};

// How the two names stand before a move: "old" is the name it moves from.
enum class Names {
    OldLinksToNew,            // ln -s NEW OLD
    NewLinksToOld,            // ln -s OLD NEW
    HardLinked,               // ln OLD NEW
    OldLinksElsewhere,        // the old name leads to a file of another folder; no new name
    BothLinkElsewhere,        // both lead to one file of another folder
    NewLinksElsewhereSame,    // the new name leads to the same tips in another folder
    NewLinksElsewhereOther,   // the new name leads to other tips in another folder
    OldLeadsNowhere,          // the old name is a link to a file that is gone; no new name
    NewOnly,                  // another copy of the program made the move already
    Neither,
    OldOnly,
    OldAndOther,              // another file under the new name
};

struct LinkCase {
    const char* what;
    Names names;
    std::vector<Fault> faults;
    qint64 spaceLeft;
    MoveResult result;
    const char* oldName;   // what each name is afterwards (kind()), and reads as; null: the tips
    const char* oldReads;
    const char* newName;
    const char* newReads;
};

const char* const kOther = "autres trucs";

const LinkCase kLinkCases[] = {
    {"old name a link to the new", Names::OldLinksToNew, {}, -1, MoveResult::Moved, "-", kMissing, "file", nullptr},
    {"new name a link to the old", Names::NewLinksToOld, {}, -1, MoveResult::Moved, "-", kMissing, "file", nullptr},
    {"hard links", Names::HardLinked, {}, -1, MoveResult::Moved, "-", kMissing, "file", nullptr},
    // The user's link goes on under the new name.
    {"old name a link elsewhere", Names::OldLinksElsewhere, {}, -1, MoveResult::Moved, "-", kMissing, "link",
     nullptr},
    {"both names links to one file elsewhere", Names::BothLinkElsewhere, {}, -1, MoveResult::Moved, "-", kMissing,
     "file", nullptr},
    {"new name a link to the same tips elsewhere", Names::NewLinksElsewhereSame, {}, -1, MoveResult::Moved, "-",
     kMissing, "file", nullptr},
    {"new name a link to other tips elsewhere", Names::NewLinksElsewhereOther, {}, -1, MoveResult::Differs, "file",
     nullptr, "link", kOther},
    {"old name a link that leads nowhere", Names::OldLeadsNowhere, {}, -1, MoveResult::NotCopied, "link",
     kLeadsNowhere, "-", kMissing},
    // The move another copy made is the one the user asked for.
    {"moved by another copy already", Names::NewOnly, {}, -1, MoveResult::Moved, "-", kMissing, "file", nullptr},
    {"moved by another copy as this one starts", Names::OldOnly,
     {{FileStep::Read, Where::Source, Act::OtherCopyMakesTheMove}}, -1, MoveResult::Moved, "-", kMissing, "file",
     nullptr},
    {"moved by another copy, the new name unreadable", Names::NewOnly, {{FileStep::Read, Where::Target}}, -1,
     MoveResult::NotCopied, "-", kMissing, "file", nullptr},
    {"neither name", Names::Neither, {}, -1, MoveResult::NotCopied, "-", kMissing, "-", kMissing},
    {"old name unreadable, another file under the new", Names::OldAndOther, {{FileStep::Read, Where::Source}}, -1,
     MoveResult::NotCopied, "file", nullptr, "file", kOther},
    // Where the way round fails, both names stay as they were.
    {"old name a link to the new, the disk full", Names::OldLinksToNew, {}, 0, MoveResult::NotCopied, "link",
     nullptr, "file", nullptr},
    {"hard links, no copy can be made", Names::HardLinked, {{FileStep::Create, Where::Copy}}, -1,
     MoveResult::NotCopied, "file x2", nullptr, "file x2", nullptr},
    {"old name a link to the new, the copy cannot take it", Names::OldLinksToNew, {{FileStep::Replace, Where::Copy}},
     -1, MoveResult::NotCopied, "link", nullptr, "file", nullptr},
    // Two files of the same tips then, which the next move resolves.
    {"hard links, the old name cannot go once a file of its own", Names::HardLinked,
     {{FileStep::Replace, Where::Source}}, -1, MoveResult::NotRemoved, "file", nullptr, "file", nullptr},
    {"new name a link to the old, the old cannot go", Names::NewLinksToOld, {{FileStep::Replace, Where::Source}}, -1,
     MoveResult::NotRemoved, "file", nullptr, "link", nullptr},
    // Not knowing what the names are, the move takes the long way round.
    {"old name a link to the new, the disk silent", Names::OldLinksToNew, {{FileStep::Look, Where::Source}}, -1,
     MoveResult::Moved, "-", kMissing, "file", nullptr},
    {"new name a link to the old, the disk silent", Names::NewLinksToOld, {{FileStep::Look, Where::Target}}, -1,
     MoveResult::Moved, "-", kMissing, "file", nullptr},
    {"hard links, the disk silent", Names::HardLinked, {{FileStep::Look, Where::Target}}, -1, MoveResult::Moved, "-",
     kMissing, "file", nullptr},
};

// What a name is: "-" absent, "link", "file", or "file x2" for a file with
// another name besides.
QString kind(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("-");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    return st.st_nlink > 1 ? QStringLiteral("file x2") : QStringLiteral("file");
}

// Lays the names out as a user would with ln.
[[nodiscard]] bool layNames(Names names, const QString& from, const QString& to, const QDir& elsewhere)
{
    const QString shared = elsewhere.filePath(QStringLiteral("trucs.Qel"));
    const auto symlink = [](const QString& target, const QString& name) {
        return fakes::linkFile(target, name, fakes::Link::Symbolic);
    };
    switch (names) {
    // The tip file's own layouts, the old name in the tip file's place.
    case Names::OldLinksToNew: return fakes::layOneFile(fakes::OneFile::TipsLinkToParked, from, to, kTips);
    case Names::NewLinksToOld: return fakes::layOneFile(fakes::OneFile::ParkedLinksToTips, from, to, kTips);
    case Names::HardLinked: return fakes::layOneFile(fakes::OneFile::HardLinked, from, to, kTips);
    case Names::OldLinksElsewhere: return fakes::writeFile(shared, kTips) && symlink(shared, from);
    case Names::BothLinkElsewhere:
        return fakes::writeFile(shared, kTips) && symlink(shared, from) && symlink(shared, to);
    case Names::NewLinksElsewhereSame:
        return fakes::writeFile(from, kTips) && fakes::writeFile(shared, kTips) && symlink(shared, to);
    case Names::NewLinksElsewhereOther:
        return fakes::writeFile(from, kTips) && fakes::writeFile(shared, kOther) && symlink(shared, to);
    case Names::OldLeadsNowhere: return symlink(shared, from);
    case Names::NewOnly: return fakes::writeFile(to, kTips);
    case Names::Neither: return true;
    case Names::OldOnly: return fakes::writeFile(from, kTips);
    case Names::OldAndOther: return fakes::writeFile(from, kTips) && fakes::writeFile(to, kOther);
    }
    return false;
}

// A row for each case of a table, parking and restoring.
template <typename Case, std::size_t N>
void addParkAndRestoreRows(const Case (&cases)[N])
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("parks");
    for (bool parks : {true, false})
        for (std::size_t i = 0; i < N; ++i)
            QTest::addRow("%s: %s", parks ? "park" : "restore", cases[i].what) << int(i) << parks;
}

// The tips left under both names by a step that failed: the next move, the
// disk working again, ends as a move.
[[nodiscard]] bool nextMoveResolves(Folder& f, const QString& from, const QString& to)
{
    if (Folder::content(from) != kTips || Folder::content(to) != kTips)
        return true;
    f.disk.beforeStep = {};
    f.disk.spaceLeft = -1;
    rt::FileMove next(f.disk, from, to);
    HELPER_COMPARE(runToTheEnd(next), MoveResult::Moved);
    HELPER_COMPARE(kind(from), QStringLiteral("-"));
    HELPER_COMPARE(Folder::content(to), kTips);
    return true;
}

// Every interleaving of two moves of six steps each, as "ABAB..." strings.
void interleavings(QString prefix, int a, int b, QStringList& out)
{
    if (a == 0 && b == 0) {
        out << prefix;
        return;
    }
    if (a > 0)
        interleavings(prefix + QLatin1Char('A'), a - 1, b, out);
    if (b > 0)
        interleavings(prefix + QLatin1Char('B'), a, b - 1, out);
}

// What the folder holds when the moves start.
enum class Start {
    TipFile,
    BothNames,       // a move cut short after placing its copy, or another copy in the middle of one
    KilledMidMove,   // both names, and the hidden copies of copies killed while moving
    TipsLinkToParked,   // the user's links: ln -s TIPSOFDAY.Qel TIPOFDAY.Qel
    ParkedLinkToTips,
    HardLinked,
};

const Start kStarts[] = {Start::TipFile, Start::BothNames, Start::KilledMidMove, Start::TipsLinkToParked,
                         Start::ParkedLinkToTips, Start::HardLinked};
const char* const kStartNames[] = {"", ", both names", ", copies killed mid-move", ", tip file a link to the parked",
                                   ", parked file a link to the tip file", ", hard links"};

[[nodiscard]] bool lay(Folder& f, Start start)
{
    switch (start) {
    case Start::TipsLinkToParked: return fakes::layOneFile(fakes::OneFile::TipsLinkToParked, f.tips, f.parked, kTips);
    case Start::ParkedLinkToTips: return fakes::layOneFile(fakes::OneFile::ParkedLinksToTips, f.tips, f.parked, kTips);
    case Start::HardLinked: return fakes::layOneFile(fakes::OneFile::HardLinked, f.tips, f.parked, kTips);
    default: break;
    }
    HELPER_VERIFY(fakes::writeFile(f.tips, kTips));
    if (start == Start::TipFile)
        return true;
    if (start == Start::BothNames)
        return fakes::writeFile(f.parked, kTips);
    // One was killed after linking its copy to the parked name, one while
    // writing its copy on the way back.
    const QString linked = f.inFolder(QStringLiteral(".TIPSOFDAY.Qel.%1-1f").arg(kGone));
    HELPER_VERIFY(fakes::writeFile(linked, kTips));
    HELPER_COMPARE(f.disk.link(linked, f.parked), rt::FileResult::Done);
    return fakes::writeFile(f.inFolder(QStringLiteral(".TIPOFDAY.Qel.%1-2e").arg(kGone)), kTips.left(7));
}

struct Finished {
    bool parks;
    MoveResult result;
    bool tookBack = false;   // its copy went back over the old name
};

// The tips whole under one name at least, never anything else under either,
// nothing half made beside them, and under the name the moves point to: the
// last move to end by renaming decides. Moved: its new name only. Its old
// name could not go, or its copy went back: its old name, and its new one
// too where that was not its own to take back; the next move then ends that.
[[nodiscard]] bool checkTheTipFile(Folder& f, Start start, const std::vector<Finished>& finished)
{
    HELPER_COMPARE(f.hidden(), QStringList());
    for (const QString& name : {f.tips, f.parked}) {
        const QByteArray there = Folder::content(name);
        HELPER_VERIFY2(there == kTips || there == kMissing, qPrintable(name));
    }
    HELPER_VERIFY2(Folder::content(f.tips) == kTips || Folder::content(f.parked) == kTips, "the tips are lost");
    const auto last = std::find_if(finished.rbegin(), finished.rend(), [](const Finished& m) {
        return m.result == MoveResult::Moved || m.result == MoveResult::NotRemoved || m.tookBack;
    });
    if (last == finished.rend()) {
        HELPER_COMPARE(Folder::content(f.tips), kTips);
        HELPER_COMPARE(Folder::content(f.parked), start == Start::TipFile ? QByteArray(kMissing) : kTips);
        return true;
    }
    const QString from = f.from(last->parks);
    const QString to = f.to(last->parks);
    if (last->result == MoveResult::Moved) {
        HELPER_COMPARE(Folder::content(to), kTips);
        HELPER_COMPARE(Folder::content(from), QByteArray(kMissing));
        return true;
    }
    HELPER_COMPARE(Folder::content(from), kTips);
    if (Folder::content(to) == kTips) {
        f.disk.beforeStep = {};
        rt::FileMove next(f.disk, f.tips, f.parked);
        HELPER_COMPARE(runToTheEnd(next), MoveResult::Moved);
        HELPER_COMPARE(Folder::content(f.parked), kTips);
        HELPER_COMPARE(Folder::content(f.tips), QByteArray(kMissing));
    }
    return true;
}

} // namespace

class FileMoveTest : public QObject {
    Q_OBJECT
private slots:
    void aMoveMakesItsCopyLastBeforeTheOldNameGoes();
    void aFailingStepLeavesTheFileWhole_data();
    void aFailingStepLeavesTheFileWhole();
    void twoNamesOfOneFile_data();
    void twoNamesOfOneFile();
    void copiesLeftBehindGoOnceTheirWriterIsGone_data();
    void copiesLeftBehindGoOnceTheirWriterIsGone();
    void twoCopiesInterleaved_data();
    void twoCopiesInterleaved();
    void tenCopiesInAnyOrder_data();
    void tenCopiesInAnyOrder();
};

void FileMoveTest::aMoveMakesItsCopyLastBeforeTheOldNameGoes()
{
    Folder f;
    QVERIFY(fakes::writeFile(f.tips, kTips));
    QStringList steps;
    f.disk.beforeStep = [&](FileStep step, const QString& path) {
        static const char* const kNames[] = {"list", "read",   "create", "write",       "commit", "link",
                                             "remove", "sync", "list hidden", "replace", "look"};
        const QString who = path == f.tips ? QStringLiteral("tips")
                            : path == f.parked ? QStringLiteral("parked")
                            : QFileInfo(path).fileName().startsWith(QLatin1Char('.')) ? QStringLiteral("copy")
                                                                                        : QStringLiteral("folder");
        steps << QString::fromLatin1(kNames[int(step)]) + QLatin1Char(' ') + who;
        return true;
    };
    rt::FileMove move(f.disk, f.tips, f.parked);
    QCOMPARE(runToTheEnd(move), MoveResult::Moved);
    QCOMPARE(steps, (QStringList{"list hidden folder", "read tips", "read parked", "create copy", "write copy", "commit copy",
                                 "link parked", "sync folder", "remove copy", "replace tips", "sync folder"}));
    QCOMPARE(Folder::content(f.parked), kTips);
    QCOMPARE(Folder::content(f.tips), QByteArray(kMissing));
    QCOMPARE(f.hidden(), QStringList());
}

void FileMoveTest::aFailingStepLeavesTheFileWhole_data() { addParkAndRestoreRows(kStepCases); }

void FileMoveTest::aFailingStepLeavesTheFileWhole()
{
    QFETCH(int, index);
    QFETCH(bool, parks);
    const StepCase& c = kStepCases[index];
    Folder f;
    const QString from = f.from(parks);
    const QString to = f.to(parks);
    const auto bytes = [](const char* text) { return text ? QByteArray(text) : kTips; };
    QVERIFY(fakes::writeFile(from, kTips));
    if (c.targetBefore != kMissing)
        QVERIFY(fakes::writeFile(to, bytes(c.targetBefore)));
    f.disk.spaceLeft = c.spaceLeft;
    f.disk.beforeStep = faultsAt(from, to, c.faults);
    rt::FileMove move(f.disk, from, to);
    QCOMPARE(runToTheEnd(move), c.result);
    QCOMPARE(Folder::content(from), bytes(c.source));
    QCOMPARE(Folder::content(to), bytes(c.target));
    // A copy made half or whole goes when the move fails; only a name that
    // could not be removed stays.
    QCOMPARE(f.hidden().size(), c.leftBehind);

    QVERIFY(nextMoveResolves(f, from, to));
}

void FileMoveTest::twoNamesOfOneFile_data() { addParkAndRestoreRows(kLinkCases); }

// The names as users make them with ln, and a move made by another copy of
// the program: the tips are read under the name the move ends on, or both
// names stay as they were; a file elsewhere is never touched.
void FileMoveTest::twoNamesOfOneFile()
{
    QFETCH(int, index);
    QFETCH(bool, parks);
    const LinkCase& c = kLinkCases[index];
    Folder f;
    QTemporaryDir elsewhere;
    const QString from = f.from(parks);
    const QString to = f.to(parks);
    const QString shared = QDir(elsewhere.path()).filePath(QStringLiteral("trucs.Qel"));
    QVERIFY(layNames(c.names, from, to, QDir(elsewhere.path())));
    const QByteArray sharedBefore = Folder::content(shared);
    f.disk.spaceLeft = c.spaceLeft;
    f.disk.beforeStep = faultsAt(from, to, c.faults);

    rt::FileMove move(f.disk, from, to);
    QCOMPARE(runToTheEnd(move), c.result);
    const auto bytes = [](const char* text) { return text ? QByteArray(text) : kTips; };
    QCOMPARE(kind(from), QString::fromLatin1(c.oldName));
    QCOMPARE(Folder::content(from), bytes(c.oldReads));
    QCOMPARE(kind(to), QString::fromLatin1(c.newName));
    QCOMPARE(Folder::content(to), bytes(c.newReads));
    QCOMPARE(Folder::content(shared), sharedBefore);
    QCOMPARE(f.hidden(), QStringList());

    QVERIFY(nextMoveResolves(f, from, to));
}

void FileMoveTest::copiesLeftBehindGoOnceTheirWriterIsGone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("goes");
    const auto row = [](const char* what, const QString& name, bool goes) { QTest::newRow(what) << name << goes; };
    const QString gone = QString::number(kGone);
    row("a park's copy, its writer gone", ".TIPSOFDAY.Qel." + gone + "-9f3a", true);
    row("a restore's copy, its writer gone", ".TIPOFDAY.Qel." + gone + "-9f3a", true);
    row("the largest random part", ".TIPSOFDAY.Qel." + gone + "-ffffffff", true);
    row("another copy's, which runs", ".TIPSOFDAY.Qel." + QString::number(kOtherCopy) + "-9f3a", false);
    row("this copy's own", ".TIPOFDAY.Qel." + QString::number(QCoreApplication::applicationPid()) + "-9f3a", false);
    // Names that are not quite a copy's: a user's file, another program's.
    row("process id 0", ".TIPSOFDAY.Qel.0-9f3a", false);
    row("no process id", ".TIPSOFDAY.Qel.-9f3a", false);
    row("a negative process id", ".TIPSOFDAY.Qel.-" + gone + "-9f3a", false);
    row("a process id beyond any", ".TIPSOFDAY.Qel.99999999999-9f3a", false);
    row("a process id past 32 bits", ".TIPSOFDAY.Qel.4294967297-9f3a", false);
    row("letters in the process id", ".TIPSOFDAY.Qel.12ab-9f3a", false);
    row("a leading zero", ".TIPSOFDAY.Qel.0" + gone + "-9f3a", false);
    row("no random part", ".TIPSOFDAY.Qel." + gone, false);
    row("a random part too long", ".TIPSOFDAY.Qel." + gone + "-123456789", false);
    row("capitals in the random part", ".TIPSOFDAY.Qel." + gone + "-9F3A", false);
    row("something after it", ".TIPSOFDAY.Qel." + gone + "-9f3a.bak", false);
    row("another file's copy", ".AUTRE.Qel." + gone + "-9f3a", false);
    row("another spelling", ".tipsofday.qel." + gone + "-9f3a", false);
    row("the hidden name alone", ".TIPSOFDAY.Qel", false);
}

// A copy of the program killed in the middle of a move leaves its hidden
// copy behind; the next move clears it away, but never one that a copy that
// still runs may be about to give its name, nor a file that is not a copy.
void FileMoveTest::copiesLeftBehindGoOnceTheirWriterIsGone()
{
    QFETCH(QString, name);
    QFETCH(bool, goes);
    for (bool parks : {true, false}) {
        Folder f;
        f.disk.otherCopies = {kOtherCopy};
        QVERIFY(fakes::writeFile(f.from(parks), kTips));
        QVERIFY(fakes::writeFile(f.inFolder(name), kTips.left(9)));
        rt::FileMove move(f.disk, f.from(parks), f.to(parks));
        QCOMPARE(runToTheEnd(move), MoveResult::Moved);
        QCOMPARE(Folder::content(f.to(parks)), kTips);
        QCOMPARE(Folder::content(f.from(parks)), QByteArray(kMissing));
        QCOMPARE(f.hidden(), goes ? QStringList() : QStringList{name});
        if (!goes)
            QCOMPARE(Folder::content(f.inFolder(name)), kTips.left(9));
    }
}

// What the first copy's disk refuses it.
enum class FirstFails { Nothing, Removal, FolderSync };

void FileMoveTest::twoCopiesInterleaved_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("secondRestores");
    QTest::addColumn<int>("firstFails");
    QTest::addColumn<int>("start");
    QStringList orders;
    interleavings(QString(), 6, 6, orders);
    const char* const kFailures[] = {"", ", first removal fails", ", first folder sync fails"};
    for (Start start : kStarts)
        for (bool secondRestores : {false, true})
            for (FirstFails fails : {FirstFails::Nothing, FirstFails::Removal, FirstFails::FolderSync})
                for (const QString& order : orders)
                    // Killed copies add only hidden copies, which the first
                    // step clears; failures play out on both names alone.
                    // From links, the moves find both names taken and place
                    // no copy that a failed sync would take back.
                    if ((start != Start::KilledMidMove || fails == FirstFails::Nothing) &&
                        (start < Start::TipsLinkToParked || fails != FirstFails::FolderSync))
                        QTest::addRow("%s%s%s %s", secondRestores ? "park+restore" : "park+park",
                                      kFailures[int(fails)], kStartNames[int(start)], qPrintable(order))
                            << order << secondRestores << int(fails) << int(start);
}

// Two copies of the program park the tip file (or one parks and the other
// brings it back) step by step in every order.
void FileMoveTest::twoCopiesInterleaved()
{
    QFETCH(QString, order);
    QFETCH(bool, secondRestores);
    QFETCH(int, firstFails);
    QFETCH(int, start);
    Folder f;
    QVERIFY(lay(f, Start(start)));
    // On the first copy's steps only: the tip file's name cannot be taken
    // away (a disk error on the file, which a missing name does not reach),
    // or the folder cannot be synced.
    bool firstActs = false;
    bool firstSyncRefused = false;
    f.disk.beforeStep = [&](FileStep step, const QString& path) {
        if (!firstActs)
            return true;
        switch (FirstFails(firstFails)) {
        case FirstFails::Nothing: return true;
        case FirstFails::Removal: return !(step == FileStep::Replace && path == f.tips && QFile::exists(f.tips));
        case FirstFails::FolderSync: firstSyncRefused = firstSyncRefused || step == FileStep::SyncFolder;
                                     return step != FileStep::SyncFolder;
        }
        return true;
    };
    rt::FileMove first(f.disk, f.tips, f.parked);
    rt::FileMove second(f.disk, f.from(!secondRestores), f.to(!secondRestores));
    std::vector<Finished> finished;
    bool over[2] = {false, false};
    // Every order of the first six steps of each; the few moves that take
    // longer end taking turns.
    for (QChar who : order + QStringLiteral("ABABABAB")) {
        const bool isFirst = who == QLatin1Char('A');
        rt::FileMove& move = isFirst ? first : second;
        firstActs = isFirst;
        if (!over[isFirst] && !move.step()) {
            over[isFirst] = true;
            finished.push_back({isFirst || !secondRestores, move.result(), isFirst && firstSyncRefused});
        }
    }
    QVERIFY(!first.step() && !second.step());
    QCOMPARE(finished.size(), std::size_t(2));
    QVERIFY(checkTheTipFile(f, Start(start), finished));
}

void FileMoveTest::tenCopiesInAnyOrder_data()
{
    QTest::addColumn<bool>("renamesForLinks");
    QTest::addColumn<int>("start");
    for (Start start : kStarts) {
        QTest::addRow("links%s", kStartNames[int(start)]) << false << int(start);
        QTest::addRow("file system without links%s", kStartNames[int(start)]) << true << int(start);
    }
}

// Ten copies, each parking or bringing back, their steps shuffled.
void FileMoveTest::tenCopiesInAnyOrder()
{
    QFETCH(bool, renamesForLinks);
    QFETCH(int, start);
    QRandomGenerator random(20260613);
    for (int round = 0; round < 300; ++round) {
        Folder f;
        QVERIFY(lay(f, Start(start)));
        f.disk.renamesForLinks = renamesForLinks;
        std::vector<std::unique_ptr<rt::FileMove>> moves;
        std::vector<bool> parks;
        for (int i = 0; i < 10; ++i) {
            parks.push_back(random.bounded(3) != 0);
            moves.push_back(std::make_unique<rt::FileMove>(f.disk, f.from(parks.back()), f.to(parks.back())));
        }
        std::vector<int> running(10);
        std::iota(running.begin(), running.end(), 0);
        std::vector<Finished> finished;
        while (!running.empty()) {
            const auto at = running.begin() + random.bounded(int(running.size()));
            const std::size_t i = std::size_t(*at);
            if (!moves[i]->step()) {
                finished.push_back({parks[i], moves[i]->result()});
                running.erase(at);
            }
        }
        QVERIFY2(checkTheTipFile(f, Start(start), finished), qPrintable(QString::number(round)));
    }
}

QTEST_GUILESS_MAIN(FileMoveTest)
#include "tst_file_move.moc"
