/*
 * Checks the runtime's file and process services. The rt::dir, rt::moveFile, rt::kill and
 * rt::readLines checks run inside a fakes::Session, whose machine gives the program and work
 * directories. The rt::DiskFiles checks work in a QTemporaryDir on the real disk: creating and
 * committing new files, reading, linking, removing, listing, syncing folders, replacing names,
 * telling whether a process runs, and looking up what a name leads to. The readBytes helper lets
 * each check compare exact bytes on disk.
 */
#include "runtime/disk_files.h"
#include "runtime/file_move.h"
#include "runtime/services.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file gives empty bytes, so comparing it with non-empty content
    // fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void directoryTestIsExact();
    void moveIsWholeOrNothing();
    void theDiskNeverGivesATakenName();
    void theDiskReplacesANameInOneStep();
    void theDiskTellsWhetherAProcessRuns();
    void theDiskTellsWhatANameIs();
    void linesOfAWindowsTextFile_data();
    void linesOfAWindowsTextFile();
    void relativeNamesFollowTheCurrentDirectory();
};

void ServicesTest::directoryTestIsExact()
{
    fakes::Session s;
    const QDir dir(s.machine.files->programDirectory.path());
    QVERIFY(fakes::writeFile(dir.filePath("TIPOFDAY.Qel"), "x"));
    QVERIFY(fakes::writeFile(dir.filePath("tipofday.QEL"), "x"));
    QVERIFY(fakes::writeFile(dir.filePath(".hidden"), "x"));
    QVERIFY(dir.mkdir("TIPSOFDAY.Qel"));   // a directory is not a normal file
    // A full path and a bare name both give back the file's name alone; the bare name is found in
    // the program directory.
    QCOMPARE(rt::dir(dir.filePath("TIPOFDAY.Qel")), QStringLiteral("TIPOFDAY.Qel"));
    QCOMPARE(rt::dir("TIPOFDAY.Qel"), QStringLiteral("TIPOFDAY.Qel"));
    // The match is case-exact. Directories and hidden files give an empty result just as an absent
    // name does.
    QCOMPARE(rt::dir("Tipofday.qel"), QString());
    QCOMPARE(rt::dir("TIPSOFDAY.Qel"), QString());
    QCOMPARE(rt::dir(".hidden"), QString());
    QCOMPARE(rt::dir("absent.txt"), QString());
}

void ServicesTest::moveIsWholeOrNothing()
{
    fakes::Session s;
    const QDir dir(s.machine.files->programDirectory.path());
    // CRLF line ends and non-ASCII bytes must come through the move byte for byte.
    const QByteArray tips("Un\r\n\r\nTrois \xE9t\xE9\r\n");
    QVERIFY(fakes::writeFile(dir.filePath("a.Qel"), tips));
    QCOMPARE(rt::moveFile("a.Qel", "b.Qel"), rt::MoveResult::Moved);
    QCOMPARE(readBytes(dir.filePath("b.Qel")), tips);
    QVERIFY(!QFile::exists(dir.filePath("a.Qel")));
    // A source gone while the target is there: another copy made the move,
    // and the target stays as it is. Gone with no target, the move fails.
    QCOMPARE(rt::moveFile("absent.Qel", "b.Qel"), rt::MoveResult::Moved);
    // The target's bytes stay as they were when the source is already gone.
    QCOMPARE(readBytes(dir.filePath("b.Qel")), tips);
    // A source gone with no target is NotCopied, and no target file is left behind.
    QCOMPARE(rt::moveFile("absent.Qel", "c.Qel"), rt::MoveResult::NotCopied);
    QVERIFY(!QFile::exists(dir.filePath("c.Qel")));
    // A name that is taken, by another file or anything else, is never replaced.
    QVERIFY(fakes::writeFile(dir.filePath("a.Qel"), "another copy's file"));
    // A target holding other bytes gives Differs, and both files keep their content.
    QCOMPARE(rt::moveFile("b.Qel", "a.Qel"), rt::MoveResult::Differs);
    QCOMPARE(readBytes(dir.filePath("a.Qel")), QByteArray("another copy's file"));
    QCOMPARE(readBytes(dir.filePath("b.Qel")), tips);
    QVERIFY(dir.mkdir("blocked"));
    // A directory in the target's place also blocks the move, and the source keeps its bytes.
    QCOMPARE(rt::moveFile("b.Qel", "blocked"), rt::MoveResult::NotCopied);
    QCOMPARE(readBytes(dir.filePath("b.Qel")), tips);
    // Only regular files are listed, hidden ones included, so any extra file left by the moves
    // would show up here.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), (QStringList{"a.Qel", "b.Qel"}));
    QVERIFY(rt::kill("a.Qel"));
    // kill reports true when it removes the file and false when the name is already gone.
    QVERIFY(!rt::kill("a.Qel"));
    // The same bytes under both names: the old one goes as after a move.
    QVERIFY(fakes::writeFile(dir.filePath("a.Qel"), tips));
    // When the target already holds identical bytes, the move counts as done and the source name
    // is removed.
    QCOMPARE(rt::moveFile("b.Qel", "a.Qel"), rt::MoveResult::Moved);
    QCOMPARE(readBytes(dir.filePath("a.Qel")), tips);
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"a.Qel"});
}

// The real disk's steps, which the fake disk of the other tests stands in for.
void ServicesTest::theDiskNeverGivesATakenName()
{
    QTemporaryDir dir;
    rt::DiskFiles disk;
    const QString a = dir.filePath("a.Qel");
    const QString b = dir.filePath("b.Qel");
    // The new file is written first and then committed; write returns the byte count, which is 4
    // here.
    std::unique_ptr<rt::NewFile> file = disk.create(a);
    QVERIFY(file);
    QCOMPARE(file->write("tips"), qint64(4));
    QVERIFY(file->commit());
    // Once committed the name is taken, so create gives null rather than opening it again.
    QVERIFY(!disk.create(a));
    QCOMPARE(disk.read(a), std::optional<QByteArray>("tips"));
    QVERIFY(!disk.read(dir.filePath("absent")));

    QVERIFY(fakes::writeFile(b, "another copy's file"));
    // A link onto a taken name gives Exists and leaves that file's bytes as they were.
    QCOMPARE(disk.link(a, b), rt::FileResult::Exists);
    QCOMPARE(readBytes(b), QByteArray("another copy's file"));
    QCOMPARE(disk.remove(b), rt::FileResult::Done);
    // With b removed, the link succeeds and b reads a's bytes.
    QCOMPARE(disk.link(a, b), rt::FileResult::Done);
    QCOMPARE(readBytes(b), QByteArray("tips"));
    QCOMPARE(disk.link(dir.filePath("absent"), dir.filePath("c.Qel")), rt::FileResult::Missing);

    QVERIFY(fakes::writeFile(dir.filePath(".hidden"), "x"));
    QVERIFY(QDir(dir.path()).mkdir(".folder"));
    // list gives only non-hidden files and listHidden only dot-named ones; neither gives the
    // .folder directory. QCOMPARE checks order too.
    QCOMPARE(disk.list(dir.path()), (QStringList{"a.Qel", "b.Qel"}));
    QCOMPARE(disk.listHidden(dir.path()), QStringList{".hidden"});
    QCOMPARE(disk.remove(a), rt::FileResult::Done);
    // Removing a name that is already gone gives Missing, not Failed.
    QCOMPARE(disk.remove(a), rt::FileResult::Missing);
    QVERIFY(disk.syncFolder(dir.path()));
    QVERIFY(!disk.syncFolder(dir.filePath("absent")));
}

// The one step that may take a name from a file, and only in one go: the
// name never stands empty, and the file renamed is gone from its old name.
void ServicesTest::theDiskReplacesANameInOneStep()
{
    QTemporaryDir dir;
    rt::DiskFiles disk;
    const QString a = dir.filePath("a.Qel");
    const QString b = dir.filePath("b.Qel");
    QVERIFY(fakes::writeFile(a, "tips"));
    QVERIFY(fakes::writeFile(b, "older tips"));
    // replace puts a's file under b in a single step, so a no longer exists.
    QCOMPARE(disk.replace(a, b), rt::FileResult::Done);
    QCOMPARE(readBytes(b), QByteArray("tips"));
    QVERIFY(!QFile::exists(a));
    // Onto a free name it is a plain rename.
    QCOMPARE(disk.replace(b, a), rt::FileResult::Done);
    QCOMPARE(readBytes(a), QByteArray("tips"));
    QVERIFY(!QFile::exists(b));
    // A missing source gives Missing and leaves the target as it was.
    QCOMPARE(disk.replace(b, a), rt::FileResult::Missing);
    QCOMPARE(readBytes(a), QByteArray("tips"));
    // A folder is not a file's to take.
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(fakes::writeFile(dir.filePath("folder/inside"), "x"));
    // A non-empty folder in the target's place gives Failed, and both the source and the folder's
    // content stay.
    QCOMPARE(disk.replace(a, dir.filePath("folder")), rt::FileResult::Failed);
    QCOMPARE(readBytes(a), QByteArray("tips"));
    QCOMPARE(readBytes(dir.filePath("folder/inside")), QByteArray("x"));
}

void ServicesTest::theDiskTellsWhetherAProcessRuns()
{
    rt::DiskFiles disk;
    // The test's own process is always running.
    QVERIFY(disk.processRuns(QCoreApplication::applicationPid()));
    // A process that ended and was waited for.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 pid = ended.processId();
    QVERIFY(pid > 0);
    QVERIFY(ended.waitForFinished());
    // The child has been waited for, so its id no longer belongs to a running process.
    QVERIFY(!disk.processRuns(pid));
    // Beyond the largest process id Linux gives, and ids that stand for
    // groups of processes rather than one.
    QVERIFY(!disk.processRuns(4194304 + 1));
    QVERIFY(!disk.processRuns(0));
    QVERIFY(!disk.processRuns(-1));
    // 1 << 40 is too large for a 32-bit process id.
    QVERIFY(!disk.processRuns(qint64(1) << 40));
}

// Two names of one file, and a link, told apart as the tip file's move needs.
void ServicesTest::theDiskTellsWhatANameIs()
{
    QTemporaryDir dir;
    rt::DiskFiles disk;
    const QString file = dir.filePath("a.Qel");
    const QString hard = dir.filePath("b.Qel");
    const QString soft = dir.filePath("c.Qel");
    const QString nowhere = dir.filePath("d.Qel");
    QVERIFY(fakes::writeFile(file, "tips"));
    QVERIFY(fakes::writeFile(dir.filePath("other.Qel"), "tips"));
    QVERIFY(fakes::linkFile(file, hard, fakes::Link::Hard));
    QVERIFY(fakes::linkFile(file, soft, fakes::Link::Symbolic));
    QVERIFY(fakes::linkFile(dir.filePath("gone.Qel"), nowhere, fakes::Link::Symbolic));

    // look reports whether the name exists, whether it is a link, the key of the name itself (own)
    // and the key of what it leads to (reached). For a plain file, reached equals own.
    const std::optional<rt::NameLook> a = disk.look(file);
    QVERIFY(a && a->present && !a->isLink);
    QCOMPARE(a->reached, std::optional<rt::FileKey>(a->own));
    const std::optional<rt::NameLook> b = disk.look(hard);
    QVERIFY(b && b->present && !b->isLink);
    // A hard link shares its key with the first name, while a separate file with the same bytes
    // does not, so keys tell files apart by identity, not by content.
    QCOMPARE(b->own, a->own);
    const std::optional<rt::NameLook> other = disk.look(dir.filePath("other.Qel"));
    QVERIFY(other && other->own != a->own);
    const std::optional<rt::NameLook> c = disk.look(soft);
    // A symbolic link has its own key, and reached is the key of its target.
    QVERIFY(c && c->present && c->isLink);
    QVERIFY(c->own != a->own);
    QCOMPARE(c->reached, std::optional<rt::FileKey>(a->own));
    const std::optional<rt::NameLook> d = disk.look(nowhere);
    // A link whose target is gone exists, but has no reached key.
    QVERIFY(d && d->present && d->isLink && !d->reached);
    // A missing name and a path under a regular file both give a result saying the name is absent,
    // rather than no result.
    for (const QString& absent : {dir.filePath("absent.Qel"), file + "/under-a-file"}) {
        const std::optional<rt::NameLook> none = disk.look(absent);
        QVERIFY2(none && !none->present, qPrintable(absent));
    }
}

void ServicesTest::linesOfAWindowsTextFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Lines end at CRLF, and a final line end adds no empty line.
    QTest::newRow("blank line in the middle") << QByteArray("un\r\n\r\ntrois\r\n") << QStringList{"un", "", "trois"};
    QTest::newRow("last line without an end") << QByteArray("un\r\ndeux") << QStringList{"un", "deux"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Bytes are read as Windows-1252, where 0x80 is € and 0x9C is œ.
    QTest::newRow("Windows-1252 letters") << QByteArray("\xE9t\xE9 \x80 \x9C") << QStringList{QStringLiteral("été € œ")};
    // A lone LF or a lone CR also ends a line.
    QTest::newRow("lone line ends") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
}

void ServicesTest::linesOfAWindowsTextFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    fakes::Session s;
    QVERIFY(fakes::writeFile(QDir(s.machine.files->programDirectory.path()).filePath("t.txt"), bytes));
    const auto read = rt::readLines("t.txt");
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
    // A missing file gives no value, which is not the same as the empty list an empty file gives.
    QVERIFY(!rt::readLines("absent.txt").has_value());
}

void ServicesTest::relativeNamesFollowTheCurrentDirectory()
{
    fakes::Session s;
    // With the work directory apart from the program directory, a bare name is looked up in the
    // work directory.
    s.machine.files->sameDirectory = false;
    QVERIFY(fakes::writeFile(QDir(s.machine.files->workDirectory.path()).filePath("tip.qel"), ""));
    QCOMPARE(rt::dir("tip.qel"), QStringLiteral("tip.qel"));
    // A path built on rt::appPath() finds nothing, so the file was found only through the current
    // directory.
    QCOMPARE(rt::dir(rt::appPath() + "/tip.qel"), QString());
}

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
