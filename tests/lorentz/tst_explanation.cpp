/*
 * Drives the brief explanation window through each way in and out of it. Opened by the lab's help
 * button, it disables the lab while the main window stays enabled. Its OK button, an OK key or a
 * desktop close then unloads it and enables the lab again. Opened from the main window's Expl menu
 * item, it loads no lab, and while the lab is locked the menu brings back the window already
 * shown. Each case runs in its own fakes::Session, and several cases check through ended() that
 * closing the explanation never stops the program.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"
#include "tests/support/ok_keys.h"

#include <QTest>

namespace {

// The main window with the lab over it, then the lab's own button.
[[nodiscard]] bool openFromTheLab()
{
    // Both windows are shown in one drive::run, so the lab is already up over the main window when
    // its help button is clicked.
    drive::run([] {
        Form1::get().Show();
        FrmLorentzA::get().Show();
    });
    drive::click(FrmLorentzA::get().CmdHelp);
    // Callers wrap the call in QVERIFY, and [[nodiscard]] makes a call whose result is ignored
    // draw a compiler warning.
    HELPER_VERIFY(FrmLorentzE::get().visibleNow());
    return true;
}

} // namespace

class ExplanationTest : public QObject {
    Q_OBJECT
private slots:
    void okEndsTheLabsLockAndCloses();
    void keysRightAfterOpeningPressOk_data();
    void keysRightAfterOpeningPressOk();
    void fromTheMenuOkLoadsNoLab();
    void theMenuWhileTheLabIsLockedReusesTheWindow();
    void aDesktopCloseStillReleasesTheLab();
    void titleBarShowsTheCaptionOnly();
};

void ExplanationTest::okEndsTheLabsLockAndCloses()
{
    fakes::Session s;
    QVERIFY(openFromTheLab());
    FrmLorentzA& lab = FrmLorentzA::get();
    FrmLorentzE& e = FrmLorentzE::get();
    // The explanation locks the lab but not the main window behind it.
    QVERIFY(!lab.enabledNow());
    // The main window stays usable meanwhile.
    QVERIFY(Form1::get().enabledNow());
    // Command1 is the explanation's OK: it unloads the explanation and hands control back to the
    // lab, which stays on screen.
    drive::click(e.Command1);
    QVERIFY(!e.isLoaded());
    QVERIFY(lab.enabledNow());
    QVERIFY(lab.visibleNow());
    QVERIFY(!s.ended());
    // The lab answers again: its button opens the explanation anew.
    drive::click(lab.CmdHelp);
    QVERIFY(e.visibleNow());
}

// okKeyRows fills the key and modifiers columns that the test below fetches, one row for each key
// expected to act as OK.
void ExplanationTest::keysRightAfterOpeningPressOk_data() { drive::okKeyRows(); }

void ExplanationTest::keysRightAfterOpeningPressOk()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fakes::Session s;
    QVERIFY(openFromTheLab());
    FrmLorentzE& e = FrmLorentzE::get();
    // A key can only press OK because Command1 holds the focus right after opening, so this
    // precondition is checked before the key is sent.
    QCOMPARE(drive::focused(e), &e.Command1);
    drive::key(e, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!e.isLoaded());
    QVERIFY(FrmLorentzA::get().enabledNow());
}

void ExplanationTest::fromTheMenuOkLoadsNoLab()
{
    fakes::Session s;
    drive::run([] { Form1::get().Show(); });
    QVERIFY(form1test::choose(Form1::get().Expl));
    FrmLorentzE& e = FrmLorentzE::get();
    QVERIFY(e.visibleNow());
    // Opening from the menu must not load the lab, and closing the explanation must not load it
    // either.
    QVERIFY(!FrmLorentzA::get().isLoaded());
    drive::click(e.Command1);
    QVERIFY(!e.isLoaded());
    QVERIFY(!FrmLorentzA::get().isLoaded());
    QVERIFY(Form1::get().visibleNow() && Form1::get().enabledNow());
    QVERIFY(!s.ended());
}

void ExplanationTest::theMenuWhileTheLabIsLockedReusesTheWindow()
{
    fakes::Session s;
    QVERIFY(openFromTheLab());
    FrmLorentzE& e = FrmLorentzE::get();
    // The test keeps the window pointer so it can tell the window shown again from a newly loaded
    // one.
    QWidget* const shown = e.window();
    QVERIFY(form1test::choose(Form1::get().Expl));
    // The same window, still up: not a fresh load.
    QCOMPARE(e.window(), shown);
    QVERIFY(e.visibleNow());
    // The lab stays disabled because the first explanation is still open.
    QVERIFY(!FrmLorentzA::get().enabledNow());
    drive::click(e.Command1);
    QVERIFY(!e.isLoaded());
    QVERIFY(FrmLorentzA::get().enabledNow());
}

void ExplanationTest::aDesktopCloseStillReleasesTheLab()
{
    fakes::Session s;
    QVERIFY(openFromTheLab());
    // Closing the top-level widget directly stands for the desktop's close, without going through
    // Command1. The lab must be released all the same.
    FrmLorentzE::get().window()->close();
    QVERIFY(!FrmLorentzE::get().isLoaded());
    QVERIFY(FrmLorentzA::get().enabledNow());
    QVERIFY(!s.ended());
}

void ExplanationTest::titleBarShowsTheCaptionOnly()
{
    fakes::Session s;
    QVERIFY(openFromTheLab());
    QWidget* w = FrmLorentzE::get().window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Explication brève"));
    // The title bar shows the caption but offers no close button and no system menu.
    QVERIFY(w->windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

QTEST_MAIN(ExplanationTest)
#include "tst_explanation.moc"
