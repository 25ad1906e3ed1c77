/*
 * Tests for the tip-of-the-day window, each run against a fresh fakes::Session whose machine
 * supplies fake files, random draws, settings and message boxes. A test writes a tip file into the
 * fake program directory, scripts the draws, calls start(), then works the window through drive::
 * clicks and keys. It checks the captions, the files left on disk, the settings written and the
 * boxes shown. OK with the box unticked moves the tips to the parked name, after which restart()
 * finds them off. Failures are injected per file step through the fake disk's beforeStep hook and
 * its spaceLeft limit.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "runtime/view.h"
#include "shell/Form1.h"
#include "shell/FrmAbout.h"
#include "shell/frmTip.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"
#include "tests/support/settings_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The name the tips are read from; the match is exact, so a name differing only in case is not
// found (see the "name differs in case" row).
const QString kTips = QStringLiteral("TIPOFDAY.Qel");
// The name OK leaves the tips under when the box is unticked; a start that finds only this name
// shows no tip window.
const QString kParked = QStringLiteral("TIPSOFDAY.Qel");

// Paths resolve inside the session's fake program directory, so each test's files vanish with its
// session.
QString programFile(fakes::Session& s, const QString& name)
{
    return s.machine.files->programDirectory.filePath(name);
}

// A missing or unreadable file reads as the marker text, so one QCOMPARE can check absence and
// content alike; the failed-step rows use the same marker for "no parked file".
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Three tips; the second is blank and the third has an accent in Windows-1252.
const QByteArray kThreeTips("Un photon n'a pas d'\xE2ge.\r\n\r\nLa lumi\xE8re va vite.\r\n");

// Shown through drive::run like any user-started load; the tests then check that the main window
// is visible as well.
void start() { drive::run([] { frmTip::get().Show(); }); }

// The tip file under two names as a user may leave it, or parked by another
// copy of the program just before this one parks it.
enum class TwoNames {
    // These three values equal fakes::OneFile's, so a row's int converts straight to the fake's
    // layout in layOneFile.
    TipsLinkToParked = int(fakes::OneFile::TipsLinkToParked),
    ParkedLinksToTips = int(fakes::OneFile::ParkedLinksToTips),
    HardLinked = int(fakes::OneFile::HardLinked),
    // Not a OneFile layout: the test only writes the tip file for this case and branches before
    // any conversion.
    ParkedByAnotherCopy,
};

// The program starts again on the same machine, as the next run would.
void restart()
{
    // Only program state is reset; the fake machine and its files belong to the still-living
    // session, so the next start sees what this run left on disk.
    rt::Program::instance().reset();
    start();
}

// The program started with its tips on, and the user unticks the box to
// switch them off at OK.
[[nodiscard]] bool startAboutToPark(fakes::Session& s, const QByteArray& parkedBefore = {})
{
    // Callers wrap this helper in QVERIFY, so a failure in its setup counts in the calling test.
    HELPER_VERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    // Written before the load, so the load already sees a parked file (which is what enables
    // mnuTips at load time).
    if (!parkedBefore.isEmpty())
        HELPER_VERIFY(fakes::writeFile(programFile(s, kParked), parkedBefore));
    start();
    // The box starts ticked while tips are on; this one click unticks it, so the next OK parks.
    drive::click(frmTip::get().chkLoadTipsAtStartup);
    return true;
}

// The first-run text; QCOMPARE needs it character for character, spelling included.
QString greeting()
{
    return QStringLiteral(
        "Bonjour, je m'appelle Pr Léon Photonnet et je vous souhaite bienvenue dans Lumivex v2.2, a chaque "
        "utilisation de Lumivex, je vous donnerait un truc étrange, incroyable mais vrai. Dans ce logiciel vous "
        "pouvez faire une expérience sur ma théorie : en résumé, plus vous vous déplacez vite, moins vous "
        "veillissez...");
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QTest feeds to the
// slot of the same name without the suffix.
class TipTest : public QObject {
    Q_OBJECT
private slots:
    void eachLineIsOneTip_data();
    void eachLineIsOneTip();
    void everyTipCanBeDrawnInTurn();
    void emptyTipFileStillCountsFiveMoreTips();
    void withoutItsTipFileTheWindowLeavesTheMainWindowAlone_data();
    void withoutItsTipFileTheWindowLeavesTheMainWindowAlone();
    void fiveMoreTipsThenTheButtonRests();
    void theBoxWritesTheSettingOnEveryChange();
    void theBoxAnswersWhileTheSettingsAreLocked();
    void keysOfTheWindow_data();
    void keysOfTheWindow();
    void theCloseBoxParksNothing();
    void okUntickedParksTheTipFileAndTheNextStartIsQuiet();
    void okTickedTouchesNoFile();
    void aParkingThatCannotCopyKeepsTheTips();
    void aFailedStepOfTheParkingKeepsTheTipsWhole_data();
    void aFailedStepOfTheParkingKeepsTheTipsWhole();
    void aParkingFindsTheParkedNameTaken_data();
    void aParkingFindsTheParkedNameTaken();
    void aParkingEndsWhateverNamesTheTipsHave_data();
    void aParkingEndsWhateverNamesTheTipsHave();
    void okWithTheMainWindowGoneDoesNotBringItBack();
    void firstRunGreetsOnce();
    void markerIsLookedForInTheCurrentDirectory_data();
    void markerIsLookedForInTheCurrentDirectory();
    void aMegabyteTipIsCutAtTheBubble_data();
    void aMegabyteTipIsCutAtTheBubble();
};

// The draw maps to a 1-based tip as int(draw × count) + 1: with three tips, 0.4 gives int(1.2) + 1
// = 2, the blank line.
void TipTest::eachLineIsOneTip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first of three") << kThreeTips << 0.0f << QStringLiteral("Un photon n'a pas d'âge.");
    QTest::newRow("blank second") << kThreeTips << 0.4f << QString();
    QTest::newRow("last of three") << kThreeTips << 0.99f << QStringLiteral("La lumière va vite.");
    // 0.99 x 3 + 1 would reach a third, empty tip if the final line end made one.
    QTest::newRow("final line end adds none") << QByteArray("Un\r\nDeux\r\n") << 0.99f << QStringLiteral("Deux");
    QTest::newRow("blank last line is a tip") << QByteArray("Un\r\n\r\n") << 0.99f << QString();
    // Two tips: 0.5 × 2 + 1 = 2, so the unterminated last line still counts as the second tip.
    QTest::newRow("last line without line end") << QByteArray("Un\r\nDeux") << 0.5f << QStringLiteral("Deux");
    QTest::newRow("nothing trimmed") << QByteArray("  deux blancs  \r\n") << 0.0f << QStringLiteral("  deux blancs  ");
    // The largest float below 1: 0.99999994 × 3 + 1 is about 3.9999998, which truncates to 3,
    // never a fourth tip.
    QTest::newRow("highest draw stays on the last")
        << QByteArray("Un\r\nDeux\r\nTrois\r\n") << 0.99999994f << QStringLiteral("Trois");
}

void TipTest::eachLineIsOneTip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, draw);
    QFETCH(QString, shown);
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), bytes));
    // One draw is consumed by the load itself, which picks the tip shown first.
    s.machine.random->script = {draw};
    start();

    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());
    QCOMPARE(tip.Label1.caption(), QStringLiteral("Savez-vous..."));
    QCOMPARE(tip.lblTipText.caption(), shown);
    // The generator is seeded exactly once per load, not once per draw.
    QCOMPARE(s.machine.random->seedCount, 1);
    QVERIFY(Form1::get().visibleNow());
}

// Draws run 0.7 → int(2.1)+1 = 3 at the load, then 0.0 → 1, 0.5 → int(1.5)+1 = 2 (blank), 0.9 → 3.
void TipTest::everyTipCanBeDrawnInTurn()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    s.machine.random->script = {0.7f, 0.0f, 0.5f, 0.9f};
    start();
    frmTip& tip = frmTip::get();

    QStringList seen{tip.lblTipText.caption()};
    for (int i = 0; i < 3; ++i) {
        // A placeholder before each click: if a click drew nothing, the placeholder would remain
        // and the comparison would fail.
        tip.lblTipText.setCaption(QStringLiteral("<pas de tirage>"));
        drive::click(tip.cmdNextTip);
        seen << tip.lblTipText.caption();
    }
    QCOMPARE(seen, (QStringList{QStringLiteral("La lumière va vite."), QStringLiteral("Un photon n'a pas d'âge."),
                                QString(), QStringLiteral("La lumière va vite.")}));
}

// Zero tips still leave the five-click allowance; only the caption stays empty each time.
void TipTest::emptyTipFileStillCountsFiveMoreTips()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), QByteArray()));
    start();
    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());
    QCOMPARE(tip.Label1.caption(), QStringLiteral("Savez-vous..."));
    QCOMPARE(tip.lblTipText.caption(), QString());

    for (int i = 1; i <= 5; ++i) {
        QVERIFY(tip.cmdNextTip.enabled());
        drive::click(tip.cmdNextTip);
        QCOMPARE(tip.lblTipText.caption(), QString());
    }
    QVERIFY(!tip.cmdNextTip.enabled());
    QCOMPARE(tip.cmdNextTip.caption(), QStringLiteral("Gardez en pour plus tard"));
}

void TipTest::withoutItsTipFileTheWindowLeavesTheMainWindowAlone_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("no file") << QString() << false;
    QTest::newRow("name differs in case") << QStringLiteral("TipOfDay.Qel") << false;
    QTest::newRow("only the parked file") << kParked << false;
    // A folder under the exact tip name must count as no tip file at all.
    QTest::newRow("a folder of that name") << kTips << true;
}

void TipTest::withoutItsTipFileTheWindowLeavesTheMainWindowAlone()
{
    QFETCH(QString, onDisk);
    QFETCH(bool, asFolder);
    fakes::Session s;
    if (asFolder)
        QVERIFY(QDir(s.machine.files->programDirectory.path()).mkdir(onDisk));
    else if (!onDisk.isEmpty())
        QVERIFY(fakes::writeFile(programFile(s, onDisk), "Une astuce\r\n"));
    // The greeting must not bring the window back after it left.
    QVERIFY(fakes::writeFile(programFile(s, QStringLiteral("tip.qel")), ""));
    // The marker was written only to prove the greeting path stays untaken when the window is not
    // loaded.
    start();

    QVERIFY(!frmTip::get().isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
    // The marker still existing shows nothing ran the first-run greeting, which deletes it.
    QVERIFY(QFile::exists(programFile(s, QStringLiteral("tip.qel"))));
    // A missing tip file is silent: no message box.
    QVERIFY(s.machine.messages->shown.empty());
}

void TipTest::fiveMoreTipsThenTheButtonRests()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), "A\r\nB\r\nC\r\nD\r\n"));
    // Four tips: the load takes 0.0 → A, then clicks take 0.3 → int(1.2)+1 = 2 (B), 0.6 → 3 (C),
    // 0.9 → 4 (D), 0.0 → A, 0.3 → B.
    s.machine.random->script = {0.0f, 0.3f, 0.6f, 0.9f, 0.0f, 0.3f, 0.6f};
    start();
    frmTip& tip = frmTip::get();
    const QStringList expected{"B", "C", "D", "A", "B"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tip.cmdNextTip.caption(), QStringLiteral("Astuce &suivante"));
        drive::click(tip.cmdNextTip);
        QCOMPARE(tip.lblTipText.caption(), expected.at(i));
    }
    QVERIFY(!tip.cmdNextTip.enabled());
    QCOMPARE(tip.cmdNextTip.caption(), QStringLiteral("Gardez en pour plus tard"));

    // The sixth click on the greyed button must not draw.
    drive::click(tip.cmdNextTip);   // greyed out: no further draw
    QCOMPARE(tip.lblTipText.caption(), QStringLiteral("B"));
    // One scripted draw (0.6) left unused proves the disabled button consumed nothing.
    QCOMPARE(s.machine.random->script.size(), std::size_t(1));
}

void TipTest::theBoxWritesTheSettingOnEveryChange()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    // Writes are recorded only for user changes; ticking the box at load time records none.
    QVERIFY(s.machine.settings->writes.empty());   // the load's tick changes nothing

    drive::click(tip.chkLoadTipsAtStartup);
    QCOMPARE(tip.chkLoadTipsAtStartup.value(), 0);
    drive::key(tip, Qt::Key_Space);                  // the click left the focus on the box
    QCOMPARE(tip.chkLoadTipsAtStartup.value(), 1);
    // Alt+A toggles the box as a click does, and writes the setting again.
    drive::key(tip, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(tip.chkLoadTipsAtStartup.value(), 0);

    QStringList values;
    for (const auto& w : s.machine.settings->writes) {
        QCOMPARE(w.app, QStringLiteral("Lumivex"));
        QCOMPARE(w.section, QStringLiteral("Options"));
        QCOMPARE(w.key, QStringLiteral("Show Tips at Startup"));
        values << w.value;
    }
    // One write per change, in order: unticked, ticked, unticked.
    QCOMPARE(values, (QStringList{"0", "1", "0"}));
}

// A folder in the place of the settings file's lock (a crashed tool, a sync
// client) once froze the program at the first click on the box.
void TipTest::theBoxAnswersWhileTheSettingsAreLocked()
{
    fakes::Session s;
    // The real settings service replaces the fake, so the real lock handling is exercised against
    // the folder below.
    rt::services().settings = rt::realServices().settings;
    fakes::SettingsFolder folder;
    QVERIFY(fakes::writeFile(folder.file(), "[Options]\nShow%20Tips%20at%20Startup=1\n"));
    // A directory at the lock's path cannot be taken as a lock file.
    QVERIFY(QDir().mkdir(folder.lock()));
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();

    // The second callable removes the lock folder, letting a click still stuck on the lock finish
    // so the test itself does not hang.
    const bool answered = fakes::returnsWithin(std::chrono::seconds(5), [&] { drive::click(tip.chkLoadTipsAtStartup); },
                                               [&] { QDir().rmdir(folder.lock()); });
    QVERIFY2(answered, "the click waited for the settings lock until the lock went");
    QCOMPARE(tip.chkLoadTipsAtStartup.value(), 0);
    // The file keeps its old value; the box still shows the change, and the window stays open.
    QCOMPARE(folder.content(), QByteArray("[Options]\nShow%20Tips%20at%20Startup=1\n"));
    QVERIFY(tip.visibleNow());
}

void TipTest::keysOfTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("actsAsOK");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "cmdOK" << true;
    // Esc acts as OK wherever the focus is.
    QTest::newRow("Esc on next tip") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "cmdNextTip" << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "cmdOK" << true;
    QTest::newRow("Enter on the box") << int(Qt::Key_Return) << int(Qt::NoModifier) << "chkLoadTipsAtStartup" << true;
    // On the next-tip button Enter presses that button instead: a draw is made and the window
    // stays open.
    QTest::newRow("Enter on next tip") << int(Qt::Key_Return) << int(Qt::NoModifier) << "cmdNextTip" << false;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << "cmdOK" << false;
}

void TipTest::keysOfTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, actsAsOK);
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    // The load draws 0.0 (first tip); the Enter row's press draws 0.99 → the third tip.
    s.machine.random->script = {0.0f, 0.99f};
    start();
    frmTip& tip = frmTip::get();
    QCOMPARE(drive::focused(tip), &tip.cmdOK);
    // Unticking first makes "acts as OK" visible on disk as a park.
    drive::click(tip.chkLoadTipsAtStartup);   // unticked: OK parks
    tip.control(focus)->setFocus();

    drive::key(tip, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(tip.isLoaded(), !actsAsOK);
    QCOMPARE(QFile::exists(programFile(s, kParked)), actsAsOK);
    QCOMPARE(QFile::exists(programFile(s, kTips)), !actsAsOK);
    if (!actsAsOK) {
        // Label4 counts further tips shown; one press makes it "1".
        QCOMPARE(tip.Label4.caption(), QStringLiteral("1"));
        QCOMPARE(tip.lblTipText.caption(), QStringLiteral("La lumière va vite."));
    }
    QVERIFY(!s.ended());
}

void TipTest::theCloseBoxParksNothing()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    drive::click(tip.chkLoadTipsAtStartup);
    // Closing through the window frame unloads without parking, even with the box unticked.
    tip.window()->close();

    QVERIFY(!tip.isLoaded());
    QCOMPARE(readFile(programFile(s, kTips)), kThreeTips);
    QVERIFY(!QFile::exists(programFile(s, kParked)));
    // mnuTips stays disabled while the tips are on and only becomes enabled once they are parked.
    QVERIFY(!Form1::get().mnuTips.enabled());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

void TipTest::okUntickedParksTheTipFileAndTheNextStartIsQuiet()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    // Disabled from the load, since the tips are on.
    QVERIFY(!Form1::get().mnuTips.enabled());
    drive::click(tip.chkLoadTipsAtStartup);
    drive::click(tip.cmdOK);

    QVERIFY(!tip.isLoaded());
    QCOMPARE(readFile(programFile(s, kParked)), kThreeTips);
    QVERIFY(!QFile::exists(programFile(s, kTips)));
    // Hidden files are listed too, so a leftover temporary copy next to the parked file would fail
    // this check.
    QCOMPARE(QDir(s.machine.files->programDir()).entryList(QDir::Files | QDir::Hidden), QStringList{kParked});
    QVERIFY(Form1::get().mnuTips.enabled());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
    QVERIFY(s.machine.messages->shown.empty());

    // The next start finds only the parked name and stays quiet.
    restart();
    QVERIFY(!frmTip::get().isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

void TipTest::okTickedTouchesNoFile()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    drive::click(tip.chkLoadTipsAtStartup);
    // A second click ticks the box again, so OK must behave as if nothing changed.
    drive::click(tip.chkLoadTipsAtStartup);
    drive::click(tip.cmdOK);

    QVERIFY(!tip.isLoaded());
    QCOMPARE(readFile(programFile(s, kTips)), kThreeTips);
    QVERIFY(!QFile::exists(programFile(s, kParked)));
    QVERIFY(!Form1::get().mnuTips.enabled());
    // The timer stops with the window and never loads it again.
    tip.Timer1.tick();
    QVERIFY(!tip.isLoaded());

    restart();
    QVERIFY(frmTip::get().visibleNow());
}

void TipTest::aParkingThatCannotCopyKeepsTheTips()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    // A folder in the parked file's place: no copy can be made there.
    QDir program(s.machine.files->programDirectory.path());
    // A non-empty folder at the parked name, so no copy can be written or put in place there.
    QVERIFY(program.mkdir(kParked));
    // The file inside makes the folder non-empty, so removing the folder cannot clear the parked
    // name either.
    QVERIFY(fakes::writeFile(program.filePath(kParked + QStringLiteral("/occupé")), "x"));
    start();
    frmTip& tip = frmTip::get();
    drive::click(tip.chkLoadTipsAtStartup);
    drive::click(tip.cmdOK);

    QCOMPARE(readFile(programFile(s, kTips)), kThreeTips);
    QVERIFY(!Form1::get().mnuTips.enabled());
    // The failure is reported in exactly one box; the button and title values are as this window
    // shows errors.
    QCOMPARE(s.machine.messages->shown.size(), std::size_t(1));
    QCOMPARE(s.machine.messages->shown[0].prompt,
             QStringLiteral("Impossible de désactiver les trucs du jour : le fichier n'a pas pu être copié."));
    // The same buttons value as every error box in these tests.
    QCOMPARE(s.machine.messages->shown[0].buttons, 16);
    QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
    QVERIFY(!tip.isLoaded());
    QVERIFY(!s.ended());

    // The tip file is untouched, so the next start shows the window again.
    restart();   // the tips are still on
    QVERIFY(frmTip::get().visibleNow());
}

void TipTest::aFailedStepOfTheParkingKeepsTheTipsWhole_data()
{
    // -1 means no step fails; the row's other settings create the failure instead.
    QTest::addColumn<int>("step");            // the step that fails, or -1
    // "." matches the temporary copy, whose name starts with a dot; "*" makes the step fail on any
    // name.
    QTest::addColumn<QString>("on");           // the name it fails on; "." for the copy being made, "*" any
    // Bytes the fake disk will accept; -1 means no limit.
    QTest::addColumn<qint64>("spaceLeft");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QByteArray>("parkedAfter");
    const QString notCopied = QStringLiteral("copié");
    const QString notRemoved = QStringLiteral("supprimé");
    const QByteArray none("<missing>");
    const int noStep = -1;
    // Seven bytes is less than the tip file's size, so the copy cannot be written in full.
    QTest::newRow("disk full") << noStep << QString() << qint64(7) << notCopied << none;
    QTest::newRow("copy not committed to the disk") << int(fakes::FileStep::Commit) << "." << qint64(-1) << notCopied
                                                    << none;
    QTest::newRow("tip file cannot be removed") << int(fakes::FileStep::Replace) << kTips << qint64(-1) << notRemoved
                                                << none;
    // Nor can the copy go back: the tips stay on, under both names.
    QTest::newRow("neither name can be removed") << int(fakes::FileStep::Replace) << "*" << qint64(-1) << notRemoved
                                                 << kThreeTips;
}

// Whatever step fails, the tips stay whole and on, nothing half made is left
// beside them, and the user is told; the next park, the disk working again,
// parks them.
void TipTest::aFailedStepOfTheParkingKeepsTheTipsWhole()
{
    // Rows vary the failing step, the name it fails on, and the space left.
    QFETCH(int, step);
    QFETCH(QString, on);
    QFETCH(qint64, spaceLeft);
    QFETCH(QString, why);
    QFETCH(QByteArray, parkedAfter);
    fakes::Session s;
    fakes::Files& disk = *s.machine.files;
    QVERIFY(startAboutToPark(s));
    frmTip& tip = frmTip::get();
    disk.spaceLeft = spaceLeft;
    // The hook returns false to fail a step: only when the step equals the row's step and the file
    // name matches the row's name. Example: Replace on TIPOFDAY.Qel fails, and every other step
    // proceeds.
    disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
        const QString name = QFileInfo(path).fileName();
        return int(now) != step || !(name == on || on == "*" || (on == "." && name.startsWith('.')));
    };
    drive::click(tip.cmdOK);
    // The hook and the limit are cleared before any check, so readFile and the restart below run
    // on a working disk.
    disk.beforeStep = {};
    disk.spaceLeft = -1;

    QCOMPARE(readFile(programFile(s, kTips)), kThreeTips);
    QCOMPARE(readFile(programFile(s, kParked)), parkedAfter);
    // Any name starting with a dot would be a half-made copy left behind.
    QCOMPARE(QDir(disk.programDir()).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("^\\.")),
             QStringList());
    QCOMPARE(s.machine.messages->shown.size(), std::size_t(1));
    QCOMPARE(s.machine.messages->shown[0].prompt,
             QStringLiteral("Impossible de désactiver les trucs du jour : le fichier n'a pas pu être ") + why +
                 QLatin1Char('.'));
    QCOMPARE(s.machine.messages->shown[0].buttons, 16);
    QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
    QVERIFY(!Form1::get().mnuTips.enabled());
    QVERIFY(!tip.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());

    // With the disk working again, the same user steps park: only the parked name remains.
    restart();   // the tips are still on
    frmTip& again = frmTip::get();
    QVERIFY(again.visibleNow());
    drive::click(again.chkLoadTipsAtStartup);
    drive::click(again.cmdOK);
    QCOMPARE(QDir(disk.programDir()).entryList(QDir::Hidden | QDir::Files), QStringList{kParked});
    QCOMPARE(readFile(programFile(s, kParked)), kThreeTips);
    // Still the single earlier box: the second park raised none.
    QCOMPARE(s.machine.messages->shown.size(), std::size_t(1));
    QVERIFY(Form1::get().mnuTips.enabled());
}

void TipTest::aParkingFindsTheParkedNameTaken_data()
{
    QTest::addColumn<QByteArray>("parkedBefore");
    // Empty means no other copy writes the parked name while ours works.
    QTest::addColumn<QByteArray>("parkedMeanwhile");   // by another copy, while ours writes its own
    QTest::addColumn<bool>("parks");
    const QByteArray otherTips("Une autre liste de trucs.\r\n");
    QTest::newRow("the same tips, left by a park cut short") << kThreeTips << QByteArray() << true;
    QTest::newRow("the same tips, parked by another copy meanwhile") << QByteArray() << kThreeTips << true;
    // 4000 bytes of 'x' differ from the tips, so the name is taken by another file.
    QTest::newRow("an older parked file") << QByteArray(4000, 'x') << QByteArray() << false;
    QTest::newRow("other tips, parked by another copy meanwhile") << QByteArray() << otherTips << false;
}

// The parked name taken: by the same tips, the park ends as any park, the
// tips under their parked name only; by another file, which of the two to
// keep is the user's choice, so both stay and the box says which one to
// remove.
void TipTest::aParkingFindsTheParkedNameTaken()
{
    QFETCH(QByteArray, parkedBefore);
    QFETCH(QByteArray, parkedMeanwhile);
    QFETCH(bool, parks);
    fakes::Session s;
    fakes::Files& disk = *s.machine.files;
    QVERIFY(startAboutToPark(s, parkedBefore));
    frmTip& tip = frmTip::get();
    // At the Link step onto the parked name, the other copy's content is written there first;
    // writeFile's result is returned, so a failed write fails the step itself.
    disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
        return now != fakes::FileStep::Link || parkedMeanwhile.isEmpty() || QFileInfo(path).fileName() != kParked ||
               fakes::writeFile(path, parkedMeanwhile);
    };
    drive::click(tip.cmdOK);
    disk.beforeStep = {};

    // Whichever content took the parked name first must survive unchanged.
    const QByteArray parkedThere = parkedBefore.isEmpty() ? parkedMeanwhile : parkedBefore;
    QCOMPARE(readFile(programFile(s, kParked)), parkedThere);
    QCOMPARE(QDir(disk.programDir()).entryList(QDir::Hidden | QDir::Files),
             parks ? QStringList{kParked} : (QStringList{kTips, kParked}));
    if (parks) {
        QVERIFY(s.machine.messages->shown.empty());
        QVERIFY(Form1::get().mnuTips.enabled());
    } else {
        QCOMPARE(readFile(programFile(s, kTips)), kThreeTips);
        QCOMPARE(s.machine.messages->shown.size(), std::size_t(1));
        QCOMPARE(s.machine.messages->shown[0].prompt,
                 QStringLiteral("Impossible de désactiver les trucs du jour : les fichiers TIPOFDAY.Qel et "
                                "TIPSOFDAY.Qel existent tous les deux dans le dossier « ") +
                     disk.programDir() +
                     QStringLiteral(" », avec des contenus différents. Supprimez TIPSOFDAY.Qel pour pouvoir "
                                    "désactiver les trucs du jour."));
        QCOMPARE(s.machine.messages->shown[0].buttons, 16);
        QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
        // As at the load: on when a parked file was there already.
        QCOMPARE(Form1::get().mnuTips.enabled(), !parkedBefore.isEmpty());
    }
    QVERIFY(!tip.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());

    restart();   // the tips are off, or still on
    // The window shows again exactly when the park did not happen.
    QCOMPARE(frmTip::get().visibleNow(), !parks);
}

void TipTest::aParkingEndsWhateverNamesTheTipsHave_data()
{
    QTest::addColumn<int>("names");
    QTest::newRow("the tip file a link to the parked name") << int(TwoNames::TipsLinkToParked);
    QTest::newRow("the parked name a link to the tip file") << int(TwoNames::ParkedLinksToTips);
    QTest::newRow("hard links") << int(TwoNames::HardLinked);
    QTest::newRow("parked by another copy first") << int(TwoNames::ParkedByAnotherCopy);
}

// Two names of one file, as ln gives them, or the park another copy made:
// the tips end parked, a file of their own, with no box; the next start is
// quiet.
void TipTest::aParkingEndsWhateverNamesTheTipsHave()
{
    QFETCH(int, names);
    fakes::Session s;
    fakes::Files& disk = *s.machine.files;
    // Both paths are fixed before the load so the hook below can compare against them.
    const QString tips = programFile(s, kTips);
    const QString parked = programFile(s, kParked);
    if (TwoNames(names) == TwoNames::ParkedByAnotherCopy)
        QVERIFY(fakes::writeFile(tips, kThreeTips));
    else
        QVERIFY(fakes::layOneFile(fakes::OneFile(names), tips, parked, kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());
    drive::click(tip.chkLoadTipsAtStartup);
    if (TwoNames(names) == TwoNames::ParkedByAnotherCopy)
        disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
            // At the Read step on the tip file, the tip file is first renamed to the parked name,
            // as another copy parking in between would; the final "|| true" lets the step go ahead
            // whatever the rename returned.
            return now != fakes::FileStep::Read || path != tips || QFile::rename(tips, parked) || true;
        };
    drive::click(tip.cmdOK);
    disk.beforeStep = {};

    QVERIFY(s.machine.messages->shown.empty());
    // System is added so that an entry QDir lists only with that flag, such as a dangling link,
    // would also show up.
    QCOMPARE(QDir(disk.programDir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{kParked});
    // The parked name must end as a regular file, not a link to the old name.
    QVERIFY(!QFileInfo(parked).isSymLink());
    QCOMPARE(readFile(parked), kThreeTips);
    QVERIFY(!tip.isLoaded());
    QVERIFY(Form1::get().mnuTips.enabled());

    restart();
    QVERIFY(!frmTip::get().isLoaded());
    QVERIFY(Form1::get().visibleNow());
}

void TipTest::okWithTheMainWindowGoneDoesNotBringItBack()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    start();
    frmTip& tip = frmTip::get();
    // The main window is unloaded and the about box shown, leaving the tip window as the only
    // other one.
    drive::run([] {
        Form1::get().Unload();
        FrmAbout::get().Show();
    });
    // The about box lies over the tip window: the keyboard reaches it still.
    tip.chkLoadTipsAtStartup.setFocus();
    // Space unticks the box; Esc then acts as OK and parks.
    drive::key(tip, Qt::Key_Space);
    drive::key(tip, Qt::Key_Escape);

    QCOMPARE(readFile(programFile(s, kParked)), kThreeTips);
    QVERIFY(!QFile::exists(programFile(s, kTips)));
    // Parking must not reload the unloaded main window.
    QVERIFY(!Form1::get().isLoaded());
    QVERIFY(!s.ended());

    // Showing the main window again runs its own load, which sees the parked file and enables
    // mnuTips.
    drive::run([] { Form1::get().Show(); });   // its own load finds the parked file
    QVERIFY(Form1::get().mnuTips.enabled());
}

void TipTest::firstRunGreetsOnce()
{
    fakes::Session s;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    // The marker's content does not matter; only its presence triggers the greeting.
    QVERIFY(fakes::writeFile(programFile(s, QStringLiteral("tip.qel")), "peu importe"));
    // The greeting load still consumes one draw (0.0); the click takes 0.99 → third tip; the
    // restart's load takes 0.0 → first tip.
    s.machine.random->script = {0.0f, 0.99f, 0.0f};
    start();
    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());
    QCOMPARE(tip.Label1.caption(), QStringLiteral("Bonjour !"));
    QCOMPARE(tip.lblTipText.caption(), greeting());
    // The greeting deletes the marker, so it shows only on this first run.
    QVERIFY(!QFile::exists(programFile(s, QStringLiteral("tip.qel"))));

    drive::click(tip.cmdNextTip);
    QCOMPARE(tip.Label1.caption(), QStringLiteral("Savez-vous..."));
    QCOMPARE(tip.lblTipText.caption(), QStringLiteral("La lumière va vite."));

    // Without the marker, the next start opens on a tip, not the greeting.
    restart();
    QCOMPARE(frmTip::get().Label1.caption(), QStringLiteral("Savez-vous..."));
    QCOMPARE(frmTip::get().lblTipText.caption(), QStringLiteral("Un photon n'a pas d'âge."));
}

void TipTest::markerIsLookedForInTheCurrentDirectory_data()
{
    QTest::addColumn<bool>("sameDirectory");
    QTest::addColumn<bool>("markerInProgramDir");
    QTest::addColumn<QString>("markerName");
    QTest::addColumn<bool>("greets");
    QTest::newRow("elsewhere, marker in current dir") << false << false << QStringLiteral("tip.qel") << true;
    QTest::newRow("elsewhere, marker in program dir") << false << true << QStringLiteral("tip.qel") << false;
    QTest::newRow("marker name differs in case") << true << true << QStringLiteral("TIP.QEL") << false;
}

void TipTest::markerIsLookedForInTheCurrentDirectory()
{
    QFETCH(bool, sameDirectory);
    QFETCH(bool, markerInProgramDir);
    QFETCH(QString, markerName);
    QFETCH(bool, greets);
    fakes::Session s;
    // False makes the current directory differ from the program directory.
    s.machine.files->sameDirectory = sameDirectory;
    QVERIFY(fakes::writeFile(programFile(s, kTips), kThreeTips));
    // The marker is placed in the program directory or in the current one, as the row says.
    const QString marker = markerInProgramDir ? programFile(s, markerName)
                                              : s.machine.files->workDirectory.filePath(markerName);
    QVERIFY(fakes::writeFile(marker, ""));
    start();

    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());   // the tip file is found in the program's directory
    QCOMPARE(tip.Label1.caption(), greets ? QStringLiteral("Bonjour !") : QStringLiteral("Savez-vous..."));
    QCOMPARE(tip.lblTipText.caption(), greets ? greeting() : QStringLiteral("Un photon n'a pas d'âge."));
    // Greeting consumes the marker; without a greeting it stays where it was put.
    QCOMPARE(QFile::exists(marker), !greets);
}

void TipTest::aMegabyteTipIsCutAtTheBubble_data()
{
    QTest::addColumn<QByteArray>("tip");
    QTest::addColumn<int>("startLength");   // a start of the tip that overfills the bubble as well
    // The trailing space keeps repeated sentences apart as separate words.
    const QByteArray sentence("La lumi\xE8re met huit minutes pour venir du Soleil. ");
    QByteArray words;
    // Appends whole sentences until the total reaches at least one mebibyte (1 << 20 bytes).
    while (words.size() < (1 << 20))
        words += sentence;
    // Forty sentences already overfill the label, so their image must match the full tip's.
    QTest::newRow("words") << words << int(sentence.size()) * 40;
    QTest::newRow("one word") << QByteArray(1 << 20, 'x') << 4000;
}

// The bubble shows what fits of a one-megabyte tip, just as it shows a tip
// made of the tip's start alone, at every further tip and until Esc.
void TipTest::aMegabyteTipIsCutAtTheBubble()
{
    QFETCH(QByteArray, tip);
    QFETCH(int, startLength);
    fakes::Session s;
    // One line ending makes the whole megabyte one tip, so every later draw shows it again.
    QVERIFY(fakes::writeFile(programFile(s, kTips), tip + "\r\n"));
    start();
    frmTip& tip1 = frmTip::get();
    // The caption keeps every character; the cut happens only when it is drawn.
    QCOMPARE(tip1.lblTipText.caption().size(), tip.size());
    // Grabs the pixels of the label's area from the window's client area.
    const auto bubble = [&tip1] { return tip1.window()->client()->grab(tip1.lblTipText.pixelRect()).toImage(); };
    const QImage shown = bubble();

    // The start of the tip alone must draw the same pixels, showing that only the fitting part is
    // drawn.
    tip1.lblTipText.setCaption(QString::fromLatin1(tip.left(startLength)));
    QCOMPARE(bubble(), shown);
    for (int i = 0; i < 5; ++i) {
        drive::click(tip1.cmdNextTip);
        // With a single tip, each further click redraws the same megabyte.
        QCOMPARE(tip1.lblTipText.caption().size(), tip.size());
        QCOMPARE(bubble(), shown);
    }
    // The box is still ticked, so Esc closes the window without parking and the main window stays.
    drive::key(tip1, Qt::Key_Escape);
    QVERIFY(!tip1.isLoaded());
    QVERIFY(Form1::get().visibleNow());
}

// Creates the application and runs every private slot in declaration order, each data-driven slot
// once per row.
QTEST_MAIN(TipTest)
#include "tst_tip.moc"
