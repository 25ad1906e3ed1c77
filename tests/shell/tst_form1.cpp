/*
 * Exercises the main window along every way a user leaves it (buttons, menu entries, Ctrl
 * shortcuts, keys, tooltips and the help launcher) and checks which window comes up, what becomes
 * of the main window, and what the fake session records. Most of the file covers the tips menu
 * item: a file parked as TIPSOFDAY.Qel decides at load whether the item is on, and choosing the
 * item must bring the tips back as TIPOFDAY.Qel. Those tests lay files in the fake program and
 * current directories and make chosen disk steps fail through Files::beforeStep and spaceLeft.
 * They then check that the tips stay whole, that no half-made file remains, and which message box
 * appears. Every case starts from a fresh fakes::Session and showMain().
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmRebours.h"
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "lectures/FrmBig.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmInfos.h"
#include "light/FrmOmbre.h"
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "shell/FrmAbout.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using form1test::actionOf;
using form1test::choose;

namespace {

// Shown through drive::run, like every direct form call in these tests.
void showMain() { drive::run([] { Form1::get().Show(); }); }

// The parked tips under two names as a user may leave them, or brought back
// by another copy of the program just before this one does.
enum class TwoNames {
    ParkedLinksToTips = int(fakes::OneFile::ParkedLinksToTips),
    TipsLinkToParked = int(fakes::OneFile::TipsLinkToParked),
    HardLinked = int(fakes::OneFile::HardLinked),
    BroughtBackByAnotherCopy,
};

// Returns "<missing>" instead of an empty array when the file cannot be opened, so an absent file
// never compares equal to an empty one.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What the main window does when a way is used. Stays: it remains loaded and visible.
// ShowThenUnload: it is still loaded when the next window loads, and unloaded afterwards.
// UnloadThenShow: it is already gone when the next window loads.
enum class Main { Stays, ShowThenUnload, UnloadThenShow };

struct Way {
    const char* what;
    std::function<bool(Form1&)> use;   // false: the way could not even be taken
    // Called only inside the loop, after that iteration's fakes::Session exists, so the form is
    // fetched in the session under test.
    rt::Form& (*target)();
    Main main;
    // Checked only for Main::Stays.
    bool mainEnabledAfter = true;
};

// Turns any form type with a static get() into a plain function pointer for Way::target.
template <class W>
rt::Form& formOf() { return W::get(); }

// Adapters from a button member, a menu member or a Ctrl key to Way::use. The click and key
// adapters report true; the menu adapter passes on choose's result.
std::function<bool(Form1&)> button(rt::CommandButton Form1::*b)
{
    return [b](Form1& f) {
        drive::click(f.*b);
        return true;
    };
}

std::function<bool(Form1&)> menu(rt::Menu Form1::*m)
{
    return [m](Form1& f) { return choose(f.*m); };
}

std::function<bool(Form1&)> ctrl(Qt::Key k)
{
    return [k](Form1& f) {
        drive::key(f, k, Qt::ControlModifier);
        return true;
    };
}

// The message expected when the help launcher fails to start.
const QString kFail = QStringLiteral("Le fichier d'aide ne peut pas être affiché : le programme d'aide n'a pas pu "
                                     "être lancé.");

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void everyWayReachesItsWindow();
    void aboutBoxByTheButtonLeavesTheMainWindowDeaf();
    void coveredButtonOpensTheTabOrderAndEnds();
    void lecturesOpenOnlyOnce();
    void hotspotsNameWhatLiesUnderThePointer();
    void helpViewerStartsOrExplains();
    void everyFreshLoadPlaysTheSoundButAShowOfAHiddenWindowDoesNot();
    void tipsItemFollowsTheParkedFileAtLoad();
    void tipsItemRestoresTheTipFile();
    void tipsItemKeepsTheParkedFileWhenTheCopyFails();
    void aFailedStepOfTheRestoreKeepsTheTipsWhole();
    void tipsItemFindsTheTipFileNameTaken();
    void tipsItemEndsWhateverNamesTheTipsHave_data();
    void tipsItemEndsWhateverNamesTheTipsHave();
};

void Form1Test::everyWayReachesItsWindow()
{
    // The about box by Command4 is the only way that leaves the main window disabled, hence the
    // false in its row; Ctrl+R and fd reach the same window as jkg.
    const Way ways[] = {
        {"Command1", button(&Form1::Command1), &formOf<FrmLorentzA>, Main::Stays},
        {"App", menu(&Form1::App), &formOf<FrmLorentzA>, Main::Stays},
        {"Ctrl+A", ctrl(Qt::Key_A), &formOf<FrmLorentzA>, Main::Stays},
        {"Expl", menu(&Form1::Expl), &formOf<FrmLorentzE>, Main::Stays},
        {"Ctrl+E", ctrl(Qt::Key_E), &formOf<FrmLorentzE>, Main::Stays},
        {"Command2", button(&Form1::Command2), &formOf<FrmChoix>, Main::UnloadThenShow},
        {"MnuEc", menu(&Form1::MnuEc), &formOf<FrmEclairs>, Main::ShowThenUnload},
        {"Ctrl+D", ctrl(Qt::Key_D), &formOf<FrmEclairs>, Main::ShowThenUnload},
        {"MnuOm", menu(&Form1::MnuOm), &formOf<FrmOmbre>, Main::ShowThenUnload},
        {"Ctrl+P", ctrl(Qt::Key_P), &formOf<FrmOmbre>, Main::ShowThenUnload},
        {"gj", menu(&Form1::gj), &formOf<FrmConv>, Main::ShowThenUnload},
        {"Ctrl+C", ctrl(Qt::Key_C), &formOf<FrmConv>, Main::ShowThenUnload},
        {"jkg", menu(&Form1::jkg), &formOf<FrmRebours>, Main::ShowThenUnload},
        {"Ctrl+R", ctrl(Qt::Key_R), &formOf<FrmRebours>, Main::ShowThenUnload},
        {"fd", menu(&Form1::fd), &formOf<FrmRebours>, Main::ShowThenUnload},
        {"mnuLum", menu(&Form1::mnuLum), &formOf<FrmInfos>, Main::UnloadThenShow},
        {"gh", menu(&Form1::gh), &formOf<FrmTrajec>, Main::Stays},
        {"kgj", menu(&Form1::kgj), &formOf<frmSoleil>, Main::Stays},
        {"Command4", button(&Form1::Command4), &formOf<FrmAbout>, Main::Stays, false},
        {"fj", menu(&Form1::fj), &formOf<FrmAbout>, Main::Stays},
        {"mnubig", menu(&Form1::mnubig), &formOf<FrmBig>, Main::Stays},
        {"mnuà", menu(&Form1::mnua), &formOf<FrmBig>, Main::Stays},
    };
    // A new session for each way, so no window state carries over from the previous row.
    for (const Way& way : ways) {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        rt::Form& target = way.target();
        // Whether the main window was still there when the next window loaded.
        std::optional<bool> mainAtTargetLoad;
        // Replaces the target's Load with a wrapper that records whether the main window was
        // loaded at that instant. The wrapper keeps a copy of the form's own handler and calls it
        // afterwards, so the form still loads as usual.
        const rt::Proc ownLoad = target.Load;
        target.Load = [&, ownLoad] {
            mainAtTargetLoad = f.isLoaded();
            if (ownLoad)
                ownLoad();
        };
        // QVERIFY2 takes a C string, so each message is built from the way's name.
        const QByteArray what = way.what;
        QVERIFY2(way.use(f), what);
        QVERIFY2(target.visibleNow(), what);
        QVERIFY2(!s.ended(), what);
        QVERIFY2(mainAtTargetLoad.has_value(), what);
        switch (way.main) {
        case Main::Stays:
            QVERIFY2(*mainAtTargetLoad && f.visibleNow(), what);
            QVERIFY2(f.enabledNow() == way.mainEnabledAfter, what);
            break;
        case Main::ShowThenUnload:
            QVERIFY2(*mainAtTargetLoad && !f.isLoaded(), what);
            break;
        case Main::UnloadThenShow:
            QVERIFY2(!*mainAtTargetLoad && !f.isLoaded(), what);
            break;
        }
        // Only the main window ever plays the start-up sound, once here.
        QCOMPARE(s.machine.sound->played, QStringList{"Vexlum.wav"});
    }
}

// After Command4 the main window is disabled, and clicks, Ctrl+A, Enter and the gh menu entry must
// all do nothing.
void Form1Test::aboutBoxByTheButtonLeavesTheMainWindowDeaf()
{
    fakes::Session s;
    showMain();
    Form1& f = Form1::get();
    drive::click(f.Command4);
    QVERIFY(FrmAbout::get().visibleNow());
    QVERIFY(!f.enabledNow());
    drive::click(f.Command1);
    drive::key(f, Qt::Key_A, Qt::ControlModifier);
    drive::key(f, Qt::Key_Return);   // Command3 would end the program
    choose(f.gh);
    QVERIFY(!FrmLorentzA::get().isLoaded());
    QVERIFY(!FrmTrajec::get().isLoaded());
    QVERIFY(!s.ended());
    // The about box gives it back.
    drive::run([&] {
        f.setEnabled(true);
        FrmAbout::get().Unload();
    });
    drive::click(f.Command1);
    QVERIFY(FrmLorentzA::get().visibleNow());
}

void Form1Test::coveredButtonOpensTheTabOrderAndEnds()
{
    {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        // Command3 holds the focus at load; each Tab then moves it to the next control in order.
        QCOMPARE(drive::focused(f), &f.Command3);
        const rt::Control* order[] = {&f.Command1, &f.Command2, &f.Command5, &f.Command4, &f.Command3};
        for (const rt::Control* next : order) {
            drive::key(f, Qt::Key_Tab);
            QCOMPARE(drive::focused(f), next);
        }
        // It lies wholly behind Command1: a click on its place is Command1's.
        drive::click(f.Command3);
        QVERIFY(!s.ended());
        QVERIFY(FrmLorentzA::get().visibleNow());
    }
    // Enter or Space ends the program at once, also with another window open.
    for (bool otherOpen : {false, true}) {
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
            fakes::Session s;
            showMain();
            if (otherOpen) {
                // Another window is opened and then the main window is activated again, so the key
                // reaches the main window.
                FrmLorentzE::get().Show();
                drive::activate(Form1::get());
            }
            drive::key(Form1::get(), k);
            QVERIFY(s.ended());
            // The end happens exactly once, and both windows are unloaded.
            QCOMPARE(s.ends, 1);
            QVERIFY(!Form1::get().isLoaded());
            QVERIFY(!FrmLorentzE::get().isLoaded());
        }
    }
}

void Form1Test::lecturesOpenOnlyOnce()
{
    for (rt::Menu Form1::*entry : {&Form1::mnubig, &Form1::mnua}) {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        // Loaded but not on screen: it is simply shown.
        (void)FrmBig::get().caption();
        QVERIFY(choose(f.*entry));
        QVERIFY(FrmBig::get().visibleNow());
        QVERIFY(s.machine.messages->shown.empty());
        // The second choice, made while FrmBig is on screen, opens only a warning box with code 16
        // and the title Attention.
        QVERIFY(choose(f.*entry));
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        const auto& box = s.machine.messages->shown.front();
        QCOMPARE(box.prompt, QStringLiteral("Vous devez d'abord quitter la fenêtre"));
        QCOMPARE(box.buttons, 16);
        QCOMPARE(box.title, QStringLiteral("Attention"));
        QVERIFY(f.visibleNow() && FrmBig::get().visibleNow());
    }
}

void Form1Test::hotspotsNameWhatLiesUnderThePointer()
{
    fakes::Session s;
    showMain();
    Form1& f = Form1::get();
    QWidget* client = f.window()->client();
    // Sends a ToolTip help event to the client widget. The point is given in window coordinates
    // and mapped into the client's. The result is the visible tooltip's text, or empty when no
    // tooltip is up.
    const auto tipAt = [&](const QPoint& inWindow) {
        const QPoint local = client->mapFrom(f.window(), inWindow);
        QHelpEvent ask(QEvent::ToolTip, local, client->mapToGlobal(local));
        QApplication::sendEvent(client, &ask);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const std::pair<rt::Control*, QString> spots[] = {
        {&f.Label2, "Vénus"}, {&f.Label1, "Terre"}, {&f.Label3, "Mars"},
        {&f.DorvRouge, "Programmeur"}, {&f.Image2, "Quitter"},
    };
    // Each hotspot's centre must name its own tip.
    for (const auto& [spot, tip] : spots)
        QCOMPARE(tipAt(drive::pointOf(*spot)), tip);
    // The middle of the title picture says nothing: the last tip goes away.
    tipAt(drive::pointOf(f.Image1));
    // QTRY_VERIFY polls, because the tooltip may take a few event-loop turns to hide.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void Form1Test::helpViewerStartsOrExplains()
{
    // The bool that button and menu return is dropped here; both ways must start the launcher.
    const std::function<void(Form1&)> ways[] = {button(&Form1::Command5), menu(&Form1::jgkm)};
    for (const auto& use : ways) {
        for (bool starts : {true, false}) {
            fakes::Session s;
            // The fake launcher's succeed flag decides whether the start works.
            s.machine.launcher->succeed = starts;
            showMain();
            use(Form1::get());
            QCOMPARE(s.machine.launcher->started.size(), size_t(1));
            const auto& run = s.machine.launcher->started.front();
            // Exactly one start, of lumivex-help in the program directory with LORENTZ.hlp as its
            // argument, whether or not it succeeds.
            QCOMPARE(run.program, s.machine.files->programDirectory.path() + "/lumivex-help");
            QCOMPARE(run.arguments, QStringList{"LORENTZ.hlp"});
            QCOMPARE(s.machine.messages->shown.size(), size_t(starts ? 0 : 1));
            if (!starts) {
                QCOMPARE(s.machine.messages->shown[0].prompt, kFail);
                QCOMPARE(s.machine.messages->shown[0].buttons, 16);
                QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
            }
            QVERIFY(!s.ended());
            QVERIFY(Form1::get().visibleNow() && Form1::get().enabledNow());
        }
    }
}

void Form1Test::everyFreshLoadPlaysTheSoundButAShowOfAHiddenWindowDoesNot()
{
    fakes::Session s;
    QStringList& played = s.machine.sound->played;
    showMain();
    QCOMPARE(played, QStringList{"Vexlum.wav"});
    choose(Form1::get().MnuEc);
    // Opening FrmEclairs plays nothing more.
    QCOMPARE(played.size(), 1);
    drive::run([] {
        FrmEclairs::get().Unload();
        Form1::get().Show();
    });
    // Showing the main window after it was unloaded is a fresh load, so the sound plays a second
    // time.
    QCOMPARE(played, (QStringList{"Vexlum.wav", "Vexlum.wav"}));
    // A hidden load plays it; showing that window afterwards does not load it again.
    drive::run([] {
        // Reading the caption loads the hidden main window, which plays the sound a third time.
        Form1::get().Unload();
        FrmChoix::get().Show();
        (void)Form1::get().caption();
    });
    QCOMPARE(played.size(), 3);
    drive::run([] {
        FrmChoix::get().Unload();
        Form1::get().Show();
    });
    // Showing the already loaded window afterwards does not load it again, so the count stays at
    // 3.
    QCOMPARE(played.size(), 3);
    QVERIFY(Form1::get().visibleNow());
}

void Form1Test::tipsItemFollowsTheParkedFileAtLoad()
{
    // Per case: whether the fake current and program directories coincide, where a file named
    // `name` is laid, and whether the item should then be on.
    struct Case {
        const char* what;
        bool sameDirectory;
        bool inCurrent;
        bool inProgram;
        const char* name;
        bool on;
    };
    // Only the exact name TIPSOFDAY.Qel counts. A different case, or the tip file's own name
    // TIPOFDAY.Qel, leaves the item off.
    const Case cases[] = {
        {"nothing parked", true, false, false, "TIPSOFDAY.Qel", false},
        {"parked, run from its own directory", true, true, true, "TIPSOFDAY.Qel", true},
        {"parked in the current directory", false, true, false, "TIPSOFDAY.Qel", true},
        {"parked in the program's directory only", false, false, true, "TIPSOFDAY.Qel", true},
        {"another spelling is not the parked file", true, true, true, "tipsofday.qel", false},
        {"a tip file that is not parked", false, true, true, "TIPOFDAY.Qel", false},
    };
    for (const Case& c : cases) {
        fakes::Session s;
        fakes::Files& files = *s.machine.files;
        files.sameDirectory = c.sameDirectory;
        if (c.inCurrent)
            QVERIFY(fakes::writeFile(files.currentDir() + "/" + c.name, "tips"));
        if (c.inProgram)
            QVERIFY(fakes::writeFile(files.programDir() + "/" + c.name, "tips"));
        showMain();
        Form1& f = Form1::get();
        // Both the form's stored flag and the real QAction must agree, and the item stays visible
        // even when off.
        QVERIFY2(f.mnuTips.enabled() == c.on, c.what);
        QAction* item = actionOf(f.mnuTips);
        QVERIFY(item);
        QVERIFY2(item->isEnabled() == c.on && item->isVisible(), c.what);
        QCOMPARE(item->text(), QStringLiteral("Réactiver \"Truc du jour\" au démarrage"));
    }
    // Each fresh load starts from off again.
    fakes::Session s;
    const QString parked = s.machine.files->programDir() + "/TIPSOFDAY.Qel";
    QVERIFY(fakes::writeFile(parked, "tips"));
    showMain();
    QVERIFY(Form1::get().mnuTips.enabled());
    // The parked file is removed while the window is up, so the reload below sees nothing to
    // restore.
    QFile::remove(parked);
    drive::run([] {
        Form1::get().Unload();
        Form1::get().Show();
    });
    QVERIFY(!Form1::get().mnuTips.enabled());
}

void Form1Test::tipsItemRestoresTheTipFile()
{
    // Run from the program's own directory, and from elsewhere while the tip
    // window parked the file beside the program: either way the tips come back.
    for (bool sameDirectory : {true, false}) {
        fakes::Session s;
        fakes::Files& files = *s.machine.files;
        files.sameDirectory = sameDirectory;
        const QString home = files.programDir() + "/";
        QVERIFY(fakes::writeFile(home + "TIPSOFDAY.Qel", "Astuce 1\r\nAstuce 2\r\n"));
        showMain();
        Form1& f = Form1::get();
        QVERIFY(choose(f.mnuTips));
        // The tip file is restored byte for byte, CRLFs included. The parked name disappears, and
        // the work directory is left with no temporary files.
        QCOMPARE(readFile(home + "TIPOFDAY.Qel"), QByteArray("Astuce 1\r\nAstuce 2\r\n"));
        QVERIFY(!QFile::exists(home + "TIPSOFDAY.Qel"));
        QCOMPARE(QDir(files.workDirectory.path()).entryList(QDir::Files), QStringList{});
        QVERIFY(!f.mnuTips.enabled());
        QVERIFY(!actionOf(f.mnuTips)->isEnabled());
        QVERIFY(s.machine.messages->shown.empty());
        QVERIFY(f.visibleNow());
    }
    // The one in the current directory comes first.
    fakes::Session s;
    fakes::Files& files = *s.machine.files;
    files.sameDirectory = false;
    QVERIFY(fakes::writeFile(files.programDir() + "/TIPSOFDAY.Qel", "programme"));
    QVERIFY(fakes::writeFile(files.currentDir() + "/TIPSOFDAY.Qel", "courant"));
    showMain();
    QVERIFY(choose(Form1::get().mnuTips));
    // Only the current directory's copy is moved back; the one beside the program stays untouched.
    QCOMPARE(readFile(files.currentDir() + "/TIPOFDAY.Qel"), QByteArray("courant"));
    QVERIFY(!QFile::exists(files.currentDir() + "/TIPSOFDAY.Qel"));
    QCOMPARE(readFile(files.programDir() + "/TIPSOFDAY.Qel"), QByteArray("programme"));
}

void Form1Test::tipsItemKeepsTheParkedFileWhenTheCopyFails()
{
    const QString why = QStringLiteral("Impossible de réactiver les trucs du jour : le fichier n'a pas pu être copié.");
    {
        // Something that is not a file stands where the tip file goes.
        fakes::Session s;
        const QString home = s.machine.files->programDir() + "/";
        QVERIFY(fakes::writeFile(home + "TIPSOFDAY.Qel", "tips"));
        // A directory under the tip file's name makes the copy fail.
        QVERIFY(QDir().mkdir(home + "TIPOFDAY.Qel"));
        showMain();
        Form1& f = Form1::get();
        QVERIFY(choose(f.mnuTips));
        QCOMPARE(readFile(home + "TIPSOFDAY.Qel"), QByteArray("tips"));
        // The parked file is still there, so the item stays on for another try.
        QVERIFY(f.mnuTips.enabled());
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        QCOMPARE(s.machine.messages->shown[0].prompt, why);
        QCOMPARE(s.machine.messages->shown[0].buttons, 16);
        QVERIFY(!s.ended() && f.visibleNow());
    }
    {
        // The parked file went away after the item was turned on.
        fakes::Session s;
        const QString parked = s.machine.files->programDir() + "/TIPSOFDAY.Qel";
        QVERIFY(fakes::writeFile(parked, "tips"));
        showMain();
        // Removed after load, so the item is on but there is nothing to copy.
        QFile::remove(parked);
        QVERIFY(choose(Form1::get().mnuTips));
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        QCOMPARE(s.machine.messages->shown[0].prompt, why);
        QVERIFY(!QFile::exists(s.machine.files->programDir() + "/TIPOFDAY.Qel"));
        QVERIFY(!s.ended());
    }
}

// Whatever step of the way back fails, the tips stay whole, nothing half
// made is left, the user is told, the item stays on while there is a parked
// file to bring back, and the next try, the disk working again, brings them
// back.
void Form1Test::aFailedStepOfTheRestoreKeepsTheTipsWhole()
{
    const QByteArray tips("Astuce 1\r\nAstuce 2\r\n");
    const QByteArray none("<missing>");
    struct Case {
        const char* what;
        fakes::FileStep step;
        const char* on;        // the name the step fails on; "." for the copy being made, "*" any
        qint64 spaceLeft;
        const char* why;
        bool tipsUnderBoth;    // the copy could not go back either
    };
    // The disk-full row's filter matches no name, so its failure is left to spaceLeft = 5. The
    // other rows fail the commit of the dot-named copy, or the removal of one name or of either
    // name.
    const Case cases[] = {
        {"disk full", fakes::FileStep::List, "", 5, "copié", false},
        {"copy not committed to the disk", fakes::FileStep::Commit, ".", -1, "copié", false},
        {"parked file cannot be removed", fakes::FileStep::Replace, "TIPSOFDAY.Qel", -1, "supprimé", false},
        {"neither name can be removed", fakes::FileStep::Replace, "*", -1, "supprimé", true},
    };
    for (const Case& c : cases) {
        fakes::Session s;
        fakes::Files& disk = *s.machine.files;
        const QString home = disk.programDir() + "/";
        QVERIFY(fakes::writeFile(home + "TIPSOFDAY.Qel", tips));
        showMain();
        Form1& f = Form1::get();
        disk.spaceLeft = c.spaceLeft;
        // Returns false, the answer that fails the step, only for the chosen step on a matching
        // name: the exact name, any name for "*", or a dot-prefixed name for ".".
        disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
            const QString name = QFileInfo(path).fileName();
            return now != c.step || !(name == c.on || *c.on == '*' || (*c.on == '.' && name.startsWith('.')));
        };
        QVERIFY(choose(f.mnuTips));
        // The hook and space limit are cleared before the checks, so the retry below runs on a
        // working disk.
        disk.beforeStep = {};
        disk.spaceLeft = -1;

        // The tip file remains only when no name could be removed.
        QVERIFY2(readFile(home + "TIPOFDAY.Qel") == (c.tipsUnderBoth ? tips : none), c.what);
        QVERIFY2(readFile(home + "TIPSOFDAY.Qel") == tips, c.what);
        // Hidden entries are counted as well, so a leftover dot-named copy would change the count.
        QVERIFY2(QDir(home).entryList(QDir::Hidden | QDir::Files).size() == (c.tipsUnderBoth ? 2 : 1), c.what);
        QVERIFY2(s.machine.messages->shown.size() == 1, c.what);
        QCOMPARE(s.machine.messages->shown[0].prompt,
                 QStringLiteral("Impossible de réactiver les trucs du jour : le fichier n'a pas pu être ") +
                     QString::fromUtf8(c.why) + QLatin1Char('.'));
        QCOMPARE(s.machine.messages->shown[0].buttons, 16);
        QVERIFY2(f.mnuTips.enabled(), c.what);
        QVERIFY2(!s.ended() && f.visibleNow(), c.what);

        // A second choice on a working disk must end with the tip file alone and no new box.
        QVERIFY(choose(f.mnuTips));
        QVERIFY2(QDir(home).entryList(QDir::Hidden | QDir::Files) == QStringList{"TIPOFDAY.Qel"}, c.what);
        QVERIFY2(readFile(home + "TIPOFDAY.Qel") == tips, c.what);
        QVERIFY2(s.machine.messages->shown.size() == 1, c.what);
        QVERIFY2(!f.mnuTips.enabled(), c.what);
    }
}

// The tip file's name taken when the tips come back: by the same tips, the
// way back ends as any, the tips under their own name only; by another
// file, which one to keep is the user's choice, so both stay and the box
// says which one to remove for which outcome, and in which folder.
void Form1Test::tipsItemFindsTheTipFileNameTaken()
{
    const QByteArray tips("Astuce 1\r\nAstuce 2\r\n");
    const QByteArray otherTips("Autre astuce\r\n");
    // meanwhile simulates another copy of the program taking the tip file's name just as this one
    // links its own.
    struct Case {
        const char* what;
        bool sameDirectory;
        bool inProgram;           // both names beside the program, else in the current directory
        QByteArray tipFile;       // under the tip file's name before; empty: none
        QByteArray meanwhile;     // given that name by another copy while ours writes its own
        bool comesBack;
    };
    const Case cases[] = {
        {"the same tips, left by a restore cut short", true, true, tips, {}, true},
        {"the same tips, brought back by another copy meanwhile", true, true, {}, tips, true},
        {"other tips", true, true, otherTips, {}, false},
        {"other tips, brought by another copy meanwhile", true, true, {}, otherTips, false},
        {"other tips beside the program, run from elsewhere", false, true, otherTips, {}, false},
        {"other tips in the current directory", false, false, otherTips, {}, false},
    };
    for (const Case& c : cases) {
        fakes::Session s;
        fakes::Files& disk = *s.machine.files;
        disk.sameDirectory = c.sameDirectory;
        // Both names are laid in the one folder that the restore is expected to use.
        const QString folder = c.inProgram ? disk.programDir() : disk.currentDir();
        const QString home = folder + "/";
        QVERIFY(fakes::writeFile(home + "TIPSOFDAY.Qel", tips));
        if (!c.tipFile.isEmpty())
            QVERIFY(fakes::writeFile(home + "TIPOFDAY.Qel", c.tipFile));
        showMain();
        Form1& f = Form1::get();
        // At the Link step for TIPOFDAY.Qel, writes meanwhile under that name first and then lets
        // the step go on. For other steps, or when meanwhile is empty, the step passes untouched.
        disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
            return now != fakes::FileStep::Link || c.meanwhile.isEmpty() ||
                   QFileInfo(path).fileName() != "TIPOFDAY.Qel" || fakes::writeFile(path, c.meanwhile);
        };
        QVERIFY(choose(f.mnuTips));
        disk.beforeStep = {};

        const QStringList names = QDir(home).entryList(QDir::Hidden | QDir::Files);
        // The tips come back when whatever held the tip file's name had the same bytes as the
        // parked file.
        if (c.comesBack) {
            QVERIFY2(names == QStringList{"TIPOFDAY.Qel"}, c.what);
            QVERIFY2(readFile(home + "TIPOFDAY.Qel") == tips, c.what);
            QVERIFY2(s.machine.messages->shown.empty(), c.what);
            QVERIFY2(!f.mnuTips.enabled(), c.what);
        } else {
            // With different contents, both files stay as they were, and the box names both and
            // the folder.
            QVERIFY2(names == (QStringList{"TIPOFDAY.Qel", "TIPSOFDAY.Qel"}), c.what);
            QVERIFY2(readFile(home + "TIPOFDAY.Qel") == otherTips, c.what);
            QVERIFY2(readFile(home + "TIPSOFDAY.Qel") == tips, c.what);
            QVERIFY2(s.machine.messages->shown.size() == 1, c.what);
            QCOMPARE(s.machine.messages->shown[0].prompt,
                     QStringLiteral("Impossible de réactiver les trucs du jour : les fichiers TIPOFDAY.Qel et "
                                    "TIPSOFDAY.Qel existent tous les deux dans le dossier « ") +
                         folder +
                         QStringLiteral(" », avec des contenus différents. Supprimez TIPOFDAY.Qel pour retrouver "
                                        "les trucs mis de côté, ou TIPSOFDAY.Qel pour garder les trucs actuels."));
            QCOMPARE(s.machine.messages->shown[0].buttons, 16);
            QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
            QVERIFY2(f.mnuTips.enabled(), c.what);
        }
        QVERIFY2(!s.ended() && f.visibleNow(), c.what);
    }
}

// The tips under two names as ln gives them, or brought back by another copy
// of the program as this one starts to: they come back, a file of their
// own, with no box.
void Form1Test::tipsItemEndsWhateverNamesTheTipsHave_data()
{
    QTest::addColumn<int>("names");
    QTest::newRow("the parked name a link to the tip file") << int(TwoNames::ParkedLinksToTips);
    QTest::newRow("the tip file a link to the parked name") << int(TwoNames::TipsLinkToParked);
    QTest::newRow("hard links") << int(TwoNames::HardLinked);
    QTest::newRow("brought back by another copy first") << int(TwoNames::BroughtBackByAnotherCopy);
}

void Form1Test::tipsItemEndsWhateverNamesTheTipsHave()
{
    QFETCH(int, names);
    const QByteArray tips("Astuce 1\r\nAstuce 2\r\n");
    fakes::Session s;
    fakes::Files& disk = *s.machine.files;
    const QString tipFile = disk.programDir() + "/TIPOFDAY.Qel";
    const QString parked = disk.programDir() + "/TIPSOFDAY.Qel";
    // The race row starts with only the parked file. The others use layOneFile to give one file
    // both names, by symlink either way or by hard link.
    if (TwoNames(names) == TwoNames::BroughtBackByAnotherCopy)
        QVERIFY(fakes::writeFile(parked, tips));
    else
        QVERIFY(fakes::layOneFile(fakes::OneFile(names), tipFile, parked, tips));
    showMain();
    Form1& f = Form1::get();
    QVERIFY(f.mnuTips.enabled());
    if (TwoNames(names) == TwoNames::BroughtBackByAnotherCopy)
        disk.beforeStep = [&](fakes::FileStep now, const QString& path) {
            return now != fakes::FileStep::Read || path != parked || QFile::rename(parked, tipFile) || true;
        };
    QVERIFY(choose(f.mnuTips));
    disk.beforeStep = {};

    QVERIFY(s.machine.messages->shown.empty());
    // System and hidden entries are listed too, so only one plain TIPOFDAY.Qel may remain.
    QCOMPARE(QDir(disk.programDir()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"TIPOFDAY.Qel"});
    // The result must be a file of its own, not a symlink to a name that is gone.
    QVERIFY(!QFileInfo(tipFile).isSymLink());
    QCOMPARE(readFile(tipFile), tips);
    QVERIFY(!f.mnuTips.enabled());
    QVERIFY(f.visibleNow());
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
