#include "runtime/file_move.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <numeric>

using fakes::FileStep;
using rt::MoveResult;

namespace {

const QByteArray kTips("Un photon n'a pas d'\xE2ge.\r\n\r\nLa lumi\xE8re va vite.\r\n");
const char* const kMissing = "<absent>";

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

    static QByteArray content(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(kMissing);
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
    OtherCopyWritesTarget,    // the step runs after another copy made the new name
    OtherCopyRemovesSource,   // the step runs after the old name went
};

struct Fault {
    FileStep step;
    Where where;
    Act act = Act::Fail;
};

struct StepCase {
    const char* what;
    std::vector<Fault> faults;
    qint64 spaceLeft;
    MoveResult result;
    const char* source;   // what lies under each name afterwards; null: the tips
    const char* target;
    int leftBehind = 0;   // hidden copies that could not be removed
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
    {"new name taken meanwhile", {{FileStep::Link, Where::Target, Act::OtherCopyWritesTarget}}, -1,
     MoveResult::NotCopied, nullptr, "autre copie"},
    {"new name does not last", {{FileStep::SyncFolder, Where::Folder}}, -1, MoveResult::NotCopied, nullptr,
     kMissing},
    {"old name cannot be removed", {{FileStep::Remove, Where::Source}}, -1, MoveResult::NotRemoved, nullptr,
     kMissing},
    {"old name gone meanwhile", {{FileStep::Remove, Where::Source, Act::OtherCopyRemovesSource}}, -1,
     MoveResult::Moved, kMissing, nullptr},
    {"neither name can be removed", {{FileStep::Remove, Where::Source}, {FileStep::Remove, Where::Target}}, -1,
     MoveResult::NotRemoved, nullptr, nullptr},
    {"copy's own name stays behind", {{FileStep::Remove, Where::Copy}}, -1, MoveResult::Moved, kMissing, nullptr,
     1},
};

// Every interleaving of two moves of five steps each, as "ABAB..." strings.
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

// The tips whole under one of the two names only, nothing half made beside
// them, and under the name the successful moves point to.
void checkOneWholeTipFile(const Folder& f, int netParkings)
{
    QVERIFY2(netParkings == 0 || netParkings == 1, qPrintable(QString::number(netParkings)));
    QCOMPARE(Folder::content(netParkings ? f.parked : f.tips), kTips);
    QCOMPARE(Folder::content(netParkings ? f.tips : f.parked), QByteArray(kMissing));
    QCOMPARE(f.hidden(), QStringList());
}

} // namespace

class FileMoveTest : public QObject {
    Q_OBJECT
private slots:
    void aMoveMakesItsCopyLastBeforeTheOldNameGoes();
    void aFailingStepLeavesTheFileWhole_data();
    void aFailingStepLeavesTheFileWhole();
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
        static const char* const kNames[] = {"list", "read",   "create", "write",       "commit",
                                             "link", "remove", "sync",   "list hidden", "replace"};
        const QString who = path == f.tips ? QStringLiteral("tips")
                            : path == f.parked ? QStringLiteral("parked")
                            : QFileInfo(path).fileName().startsWith(QLatin1Char('.')) ? QStringLiteral("copy")
                                                                                        : QStringLiteral("folder");
        steps << QString::fromLatin1(kNames[int(step)]) + QLatin1Char(' ') + who;
        return true;
    };
    rt::FileMove move(f.disk, f.tips, f.parked);
    QCOMPARE(runToTheEnd(move), MoveResult::Moved);
    QCOMPARE(steps, (QStringList{"list hidden folder", "read tips", "create copy", "write copy", "commit copy",
                                 "link parked", "sync folder", "remove copy", "remove tips", "sync folder"}));
    QCOMPARE(Folder::content(f.parked), kTips);
    QCOMPARE(Folder::content(f.tips), QByteArray(kMissing));
    QCOMPARE(f.hidden(), QStringList());
}

void FileMoveTest::aFailingStepLeavesTheFileWhole_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kStepCases)); ++i)
        QTest::newRow(kStepCases[i].what) << i;
}

void FileMoveTest::aFailingStepLeavesTheFileWhole()
{
    QFETCH(int, index);
    const StepCase& c = kStepCases[index];
    Folder f;
    QVERIFY(fakes::writeFile(f.tips, kTips));
    f.disk.spaceLeft = c.spaceLeft;
    f.disk.beforeStep = [&](FileStep step, const QString& path) {
        const Where where = path == f.tips ? Where::Source
                            : path == f.parked ? Where::Target
                            : QFileInfo(path).fileName().startsWith(QLatin1Char('.')) ? Where::Copy
                                                                                        : Where::Folder;
        for (const Fault& fault : c.faults) {
            if (fault.step != step || fault.where != where)
                continue;
            switch (fault.act) {
            case Act::Fail: return false;
            case Act::OtherCopyWritesTarget: return QFile::exists(f.parked) || fakes::writeFile(f.parked, "autre copie");
            case Act::OtherCopyRemovesSource: return QFile::remove(f.tips) || true;
            }
        }
        return true;
    };
    rt::FileMove move(f.disk, f.tips, f.parked);
    QCOMPARE(runToTheEnd(move), c.result);
    QCOMPARE(Folder::content(f.tips), c.source ? QByteArray(c.source) : kTips);
    QCOMPARE(Folder::content(f.parked), c.target ? QByteArray(c.target) : kTips);
    // A copy made half or whole goes when the move fails; only a name that
    // could not be removed stays.
    QCOMPARE(f.hidden().size(), c.leftBehind);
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

void FileMoveTest::twoCopiesInterleaved_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("secondRestores");
    QTest::addColumn<bool>("firstCannotRemove");
    QStringList orders;
    interleavings(QString(), 5, 5, orders);
    for (bool secondRestores : {false, true})
        for (bool firstCannotRemove : {false, true})
            for (const QString& order : orders)
                QTest::addRow("%s%s %s", secondRestores ? "park+restore" : "park+park",
                              firstCannotRemove ? ", first removal fails" : "", qPrintable(order))
                    << order << secondRestores << firstCannotRemove;
}

// Two copies of the program park the tip file (or one parks and the other
// brings it back) step by step in every order.
void FileMoveTest::twoCopiesInterleaved()
{
    QFETCH(QString, order);
    QFETCH(bool, secondRestores);
    QFETCH(bool, firstCannotRemove);
    Folder f;
    QVERIFY(fakes::writeFile(f.tips, kTips));
    // The first copy's own view of the disk, where removing the tip file fails.
    fakes::Files firstDisk;
    firstDisk.beforeStep = [&](FileStep step, const QString& path) {
        return !(firstCannotRemove && step == FileStep::Remove && path == f.tips);
    };
    rt::FileMove first(firstDisk, f.tips, f.parked);
    rt::FileMove second(f.disk, secondRestores ? f.parked : f.tips, secondRestores ? f.tips : f.parked);
    for (QChar who : order)
        (who == QLatin1Char('A') ? first : second).step();
    QVERIFY(!first.step() && !second.step());

    const int net = (first.result() == MoveResult::Moved ? 1 : 0) +
                    (second.result() == MoveResult::Moved ? (secondRestores ? -1 : 1) : 0);
    checkOneWholeTipFile(f, net);
}

void FileMoveTest::tenCopiesInAnyOrder_data()
{
    QTest::addColumn<bool>("renamesForLinks");
    QTest::newRow("links") << false;
    QTest::newRow("file system without links") << true;
}

// Ten copies, each parking or bringing back, their steps shuffled.
void FileMoveTest::tenCopiesInAnyOrder()
{
    QFETCH(bool, renamesForLinks);
    QRandomGenerator random(20260613);
    for (int round = 0; round < 300; ++round) {
        Folder f;
        f.disk.renamesForLinks = renamesForLinks;
        QVERIFY(fakes::writeFile(f.tips, kTips));
        std::vector<std::unique_ptr<rt::FileMove>> moves;
        std::vector<bool> parks;
        for (int i = 0; i < 10; ++i) {
            parks.push_back(random.bounded(3) != 0);
            moves.push_back(parks.back() ? std::make_unique<rt::FileMove>(f.disk, f.tips, f.parked)
                                         : std::make_unique<rt::FileMove>(f.disk, f.parked, f.tips));
        }
        std::vector<int> running(10);
        std::iota(running.begin(), running.end(), 0);
        while (!running.empty()) {
            const auto at = running.begin() + random.bounded(int(running.size()));
            if (!moves[std::size_t(*at)]->step())
                running.erase(at);
        }
        int net = 0;
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (moves[i]->result() == MoveResult::Moved)
                net += parks[i] ? 1 : -1;
        checkOneWholeTipFile(f, net);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(FileMoveTest)
#include "tst_file_move.moc"
