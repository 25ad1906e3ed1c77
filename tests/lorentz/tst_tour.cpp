/*
 * Follows the lab's guided tour. The frmAide panel shows one of seven step texts, and actions in
 * the lab move it on while the pictures Image4 to Image7 point to the next control. step() reads
 * which text the panel shows without loading anything, and pointers() lists the visible pictures
 * with Image5's height. tourRunning and tourIdle read Command3's enabled state and caption. The
 * tests walk the whole tour, close it at each step, and close the lab and the panel in either
 * order. They also check that a first key in the velocity box loads the panel hidden at step 1,
 * and that windows loaded hidden never keep a session running.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "lorentz/FrmLorentzA.h"
#include "lorentz/frmAide.h"
#include "runtime/convert.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {

// What the panel says, step by step, written out here so a slip in the
// program's own copy shows.
const QStringList kSteps = {
    QString(),
    QStringLiteral("Cliquez sur la case Vitesse du vaisseau et inscrivez une vitesse (ex : \"290000\" km/s)"),
    QStringLiteral("Cliquez maintenant sur la case Temps sur Terre et inscrivez une durée ( entrez \"10\" ans )"),
    QStringLiteral("Vous pouvez maintenant cliquer sur la bouton \"Donne...\" pour calculer la durée écoulée "
                   "sur terre"),
    QStringLiteral("Voilà, vous venez de calculer le temps écoulé sur terre par rapport au temps écoulé dans le "
                   "vaisseau. Vous pouvez faire le contraire avec les cases du dessous."),
    QStringLiteral("Vous pouvez aussi modifier la vitesse de vol du vaisseau par rapport à la vitesse de lumière"),
    QStringLiteral("Vous pouvez maintenant activer la molette de droite, qui agit sur la vitesse du vaisseau."),
    QStringLiteral("Voilà, vous savez utiliser cette feuille, vous n'avez plus besoin de moi pour la suite..."),
};

// The step the panel shows (-1: another text or no panel), read without loading anything.
int step()
{
    frmAide& panel = frmAide::get();
    // The load check comes first, so an unloaded panel gives -1 and no panel is loaded.
    if (!panel.isLoaded())
        return -1;
    // indexOf gives -1 for a text not in kSteps. Index 0 holds an empty string, so an empty
    // caption reads as 0.
    return int(kSteps.indexOf(panel.Label2.caption()));
}

// The lab's visible pointers, e.g. "4" or "5@2520 6"; Image5 with its height.
QString pointers()
{
    FrmLorentzA& lab = FrmLorentzA::get();
    QStringList out;
    if (lab.Image4.visible())
        out << QStringLiteral("4");
    // Image5 changes height, so its top is part of the text: "5@2520" at the velocity and time
    // steps, "5@3360" after the first result.
    if (lab.Image5.visible())
        out << QStringLiteral("5@%1").arg(lab.Image5.top());
    if (lab.Image6.visible())
        out << QStringLiteral("6");
    if (lab.Image7.visible())
        out << QStringLiteral("7");
    return out.join(QLatin1Char(' '));
}

void openLab(bool withMainWindow = true)
{
    // With withMainWindow false the main window stays unloaded, so closing the last window on
    // screen can end the session.
    drive::run([withMainWindow] {
        if (withMainWindow)
            Form1::get().Show();
        FrmLorentzA::get().Show();
    });
}

void closePanel()
{
    frmAide& panel = frmAide::get();
    // Press and release together close the panel; the press alone only shows the pressed picture.
    drive::press(panel.Image1);
    drive::release(panel.Image1);
}

bool tourRunning()
{
    FrmLorentzA& lab = FrmLorentzA::get();
    // While the tour runs, Command3 is disabled and its caption ends in "(en cours)". When idle,
    // it is enabled with the plain caption.
    return !lab.Command3.enabled() && lab.Command3.caption() == QStringLiteral("&Aide en ligne (en cours)");
}

bool tourIdle()
{
    FrmLorentzA& lab = FrmLorentzA::get();
    return lab.Command3.enabled() && lab.Command3.caption() == QStringLiteral("&Aide en ligne");
}

} // namespace

class TourTest : public QObject {
    Q_OBJECT
private slots:
    void programTextsAreExact();
    void wholeTour();
    void panelLooksAsDefined();
    void warningFollowsTheStep();
    void velocityTypingAlwaysBringsStepTwoBack();
    void closePictureEndsAtAnyStep();
    void firstKeyWithoutTourLoadsThePanelUnseen();
    void labClosePictureLeavesThePanelUp();
    void labOkUnloadsBoth();
    void panelClosedWithoutTheLab();
    void hiddenLoadsNeverKeepTheProgramRunning();
};

void TourTest::programTextsAreExact()
{
    // The program's texts for steps 1 to 7 must match this file's copy; index 0 has no program
    // text to compare.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(frmAide::stepText(i), kSteps[i]);
}

void TourTest::wholeTour()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    frmAide& panel = frmAide::get();
    QVERIFY(tourIdle());
    QCOMPARE(pointers(), QString());

    drive::click(lab.Command3);
    QVERIFY(panel.visible());
    QVERIFY(tourRunning());
    QCOMPARE(step(), 1);
    QCOMPARE(pointers(), QStringLiteral("4"));

    // Typing a velocity moves the tour to step 2, and Image5 replaces Image4 beside the velocity
    // box.
    drive::typeInto(lab.TxtVit, QStringLiteral("290000"));
    QCOMPARE(step(), 2);
    QCOMPARE(pointers(), QStringLiteral("5@2520"));

    drive::typeInto(lab.TxtTerre, QStringLiteral("10"));
    QCOMPARE(step(), 3);
    QCOMPARE(pointers(), QStringLiteral("5@2520"));

    drive::click(lab.CmdDonne1);
    QCOMPARE(lab.LblVaisseau.caption(), fakes::shown("2,5603"));
    QCOMPARE(step(), 4);
    QCOMPARE(pointers(), QStringLiteral("5@3360"));

    // The time-on-board box moves nothing.
    drive::typeInto(lab.TxtVaisseau, QStringLiteral("10"));
    QCOMPARE(step(), 4);
    QCOMPARE(pointers(), QStringLiteral("5@3360"));

    drive::click(lab.CmdDonne2);
    QCOMPARE(lab.LblTerre.caption(), fakes::shown("39,0566"));
    QCOMPARE(step(), 5);
    QCOMPARE(pointers(), QStringLiteral("6"));
    QCOMPARE(lab.width(), 6045.0f);

    // At step 5, Command2 gives step 6, widens the lab and shows Image7.
    drive::click(lab.Command2);
    QCOMPARE(step(), 6);
    QCOMPARE(pointers(), QStringLiteral("7"));
    QCOMPARE(lab.width(), 6750.0f);

    // Hovering the slider strip reaches the last step, clears every pointer and reads 0 into the
    // velocity box, with no warning shown.
    drive::moveAt(lab, 3000, 600);
    drive::moveAt(lab, 6435, 2000);
    QCOMPARE(step(), 7);
    QCOMPARE(pointers(), QString());
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("0"));
    QVERIFY(tourRunning());
    QVERIFY(s.machine.messages->shown.empty());

    // Closing the panel unloads it and frees Command3, while the lab stays up.
    closePanel();
    QVERIFY(!panel.isLoaded());
    QVERIFY(tourIdle());
    QVERIFY(lab.visible());

    // A new start is step 1 again.
    drive::click(lab.Command3);
    QCOMPARE(step(), 1);
    QCOMPARE(pointers(), QStringLiteral("4"));
    QVERIFY(!s.ended());
}

void TourTest::panelLooksAsDefined()
{
    fakes::Session s;
    openLab();
    drive::click(FrmLorentzA::get().Command3);
    frmAide& panel = frmAide::get();
    // Checks the panel's fixed place and inner size when the tour opens it.
    QCOMPARE(panel.left(), 7695.0f);
    QCOMPARE(panel.top(), 1995.0f);
    QCOMPARE(panel.scaleWidth(), 1680.0f);
    QCOMPARE(panel.scaleHeight(), 2430.0f);
    QCOMPARE(panel.Label1.caption(), QStringLiteral("- Aide en ligne -"));
    // The pressed twin shows while the close picture is held.
    drive::press(panel.Image1);
    QVERIFY(panel.Image2.visible());
    QVERIFY(!panel.Image1.visible());
    QVERIFY(panel.isLoaded());
}

void TourTest::warningFollowsTheStep()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    drive::click(lab.Command3);
    drive::typeInto(lab.TxtTerre, QStringLiteral("10"));
    QCOMPARE(step(), 3);
    int stepDuringWarning = 0;
    // whileShown runs while the warning is up and records the step shown at that moment.
    s.machine.messages->whileShown = [&] { stepDuringWarning = step(); };
    // Donne is clicked at step 3 with the velocity box empty, so the computation is refused.
    drive::click(lab.CmdDonne1);   // empty velocity box
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QCOMPARE(s.machine.messages->shown[0].prompt,
             QStringLiteral("Vous n'avez pas entré de chiffres dans la case Vitesse du vaisseau !"));
    // The panel had already moved on to step 4 when the warning appeared.
    QCOMPARE(stepDuringWarning, 4);
    // The velocity box was skipped: the red arrow stays, the purple one moves down unseen.
    QCOMPARE(pointers(), QStringLiteral("4"));
    QCOMPARE(lab.Image5.top(), 3360.0f);
}

void TourTest::velocityTypingAlwaysBringsStepTwoBack()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    drive::click(lab.Command3);
    drive::typeInto(lab.TxtVit, QStringLiteral("290000"));
    drive::typeInto(lab.TxtTerre, QStringLiteral("10"));
    drive::click(lab.CmdDonne1);
    drive::typeInto(lab.TxtVaisseau, QStringLiteral("10"));
    // Percent mode is entered before step 5, out of the tour's order.
    drive::click(lab.Command2);       // percent mode before step 5
    drive::click(lab.CmdDonne2);
    QCOMPARE(step(), 5);
    // Step 5 narrows again and brings the button back; the labels stay.
    QCOMPARE(lab.width(), 6045.0f);
    QVERIFY(lab.Command2.visible());
    QVERIFY(lab.Label13.visible());
    QCOMPARE(lab.Label13.caption(), QStringLiteral("0 %"));

    lab.TxtVit.setFocus();
    // Backspace counts as typing in the velocity box: the tour returns to step 2 and shows Image5
    // at 2520 beside the Image6 already there.
    drive::key(lab, Qt::Key_Backspace);
    QCOMPARE(step(), 2);
    QCOMPARE(pointers(), QStringLiteral("5@2520 6"));

    // Command2 now gives step 6 again, and typing a velocity brings step 2 back with Image7 still
    // visible.
    drive::click(lab.Command2);
    QCOMPARE(step(), 6);
    drive::typeInto(lab.TxtVit, QStringLiteral("1"));
    QCOMPARE(step(), 2);
    QCOMPARE(pointers(), QStringLiteral("5@2520 7"));
}

void TourTest::closePictureEndsAtAnyStep()
{
    for (int stop = 1; stop <= 7; ++stop) {
        fakes::Session s;
        openLab();
        FrmLorentzA& lab = FrmLorentzA::get();
        // actions[i] moves the tour from step i to step i+1, so running the first stop actions
        // leaves the panel at step stop. The fourth action also fills the on-board box so the
        // fifth can compute.
        const std::function<void()> actions[] = {
            [&] { drive::click(lab.Command3); },
            [&] { drive::typeInto(lab.TxtVit, QStringLiteral("290000")); },
            [&] { drive::typeInto(lab.TxtTerre, QStringLiteral("10")); },
            [&] { drive::click(lab.CmdDonne1); lab.TxtVaisseau.setText(QStringLiteral("10")); },
            [&] { drive::click(lab.CmdDonne2); },
            [&] { drive::click(lab.Command2); },
            [&] { drive::moveAt(lab, 3000, 600); drive::moveAt(lab, 6435, 2000); },
        };
        for (int i = 0; i < stop; ++i)
            actions[i]();
        QCOMPARE(step(), stop);
        // Closing at any step unloads the panel, hides every pointer and frees Command3.
        closePanel();
        QVERIFY(!frmAide::get().isLoaded());
        QCOMPARE(pointers(), QString());
        QVERIFY(tourIdle());
        QVERIFY(!s.ended());
    }
}

void TourTest::firstKeyWithoutTourLoadsThePanelUnseen()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    frmAide& panel = frmAide::get();
    QVERIFY(!panel.isLoaded());
    // With no tour running, the first key in the velocity box loads the panel hidden at step 1 and
    // shows Image4, while Command3 stays idle.
    drive::typeInto(lab.TxtVit, QStringLiteral("2"));
    QVERIFY(panel.isLoaded());
    QVERIFY(!panel.visibleNow());
    QCOMPARE(step(), 1);
    QCOMPARE(pointers(), QStringLiteral("4"));
    QVERIFY(tourIdle());

    // The hooks find an unseen panel or text 1: nothing moves on.
    const rt::FormWindow* unseen = panel.window();
    // Actions that move a running tour on leave this hidden panel at step 1, and the computation
    // still works.
    drive::typeInto(lab.TxtVit, QStringLiteral("90000"));
    drive::typeInto(lab.TxtTerre, QStringLiteral("10"));
    drive::typeInto(lab.TxtVaisseau, QStringLiteral("10"));
    drive::click(lab.CmdDonne1);
    drive::click(lab.CmdDonne2);
    QCOMPARE(step(), 1);
    QCOMPARE(pointers(), QStringLiteral("4"));
    QCOMPARE(lab.LblTerre.caption(), fakes::shown("39,0566"));

    // "Aide en ligne" shows that very panel, with no new load.
    drive::click(lab.Command3);
    QVERIFY(panel.visibleNow());
    QCOMPARE(panel.window(), unseen);
    QCOMPARE(step(), 1);
    QVERIFY(tourRunning());
}

void TourTest::labClosePictureLeavesThePanelUp()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    drive::click(lab.Command3);
    drive::typeInto(lab.TxtVit, QStringLiteral("2"));
    // Closing the lab by its picture leaves the panel on screen at step 2.
    drive::press(lab.Image2);
    drive::release(lab.Image2);
    QVERIFY(!lab.isLoaded());
    QVERIFY(frmAide::get().visibleNow());
    QCOMPARE(step(), 2);

    // A new lab: tour button free, no pointer; its "Aide en ligne" only brings the panel up.
    openLab();
    QVERIFY(tourIdle());
    QCOMPARE(pointers(), QString());
    drive::click(lab.Command3);
    QCOMPARE(step(), 2);
    QCOMPARE(pointers(), QString());
    QVERIFY(tourRunning());
}

void TourTest::labOkUnloadsBoth()
{
    // With the panel up, unseen after a hidden load, or not loaded at all.
    for (int how = 0; how < 3; ++how) {
        fakes::Session s;
        openLab();
        FrmLorentzA& lab = FrmLorentzA::get();
        if (how == 0)
            drive::click(lab.Command3);
        else if (how == 1)
            drive::typeInto(lab.TxtVit, QStringLiteral("2"));
        drive::click(lab.Command1);
        QVERIFY(!lab.isLoaded());
        QVERIFY(!frmAide::get().isLoaded());
        QVERIFY(Form1::get().visibleNow());
        QVERIFY(!s.ended());
    }
}

void TourTest::panelClosedWithoutTheLab()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    drive::click(lab.Command3);
    drive::press(lab.Image2);
    drive::release(lab.Image2);
    QVERIFY(!lab.isLoaded());
    // Moving the main window shows where the lab comes back: (600, 300) gives (640, 340), the same
    // 40 offset as an ordinary opening.
    Form1::get().setLeft(600);
    Form1::get().setTop(300);

    // The end of the tour reaches into a lab that is gone: it comes back unseen.
    closePanel();
    QVERIFY(!frmAide::get().isLoaded());
    QVERIFY(lab.isLoaded());
    QVERIFY(!lab.visibleNow());
    QVERIFY(!s.ended());
    QCOMPARE(lab.left(), 640.0f);
    QCOMPARE(lab.top(), 340.0f);
    QVERIFY(tourIdle());
    QCOMPARE(pointers(), QString());
}

// Windows that a hidden load left behind never keep the program alive once
// nothing is on screen.
void TourTest::hiddenLoadsNeverKeepTheProgramRunning()
{
    {
        // The panel, loaded unseen by a key in the velocity box.
        fakes::Session s;
        // The lab opens alone, so once no window is on screen the session can end.
        openLab(false);
        FrmLorentzA& lab = FrmLorentzA::get();
        QVERIFY(!Form1::get().isLoaded());   // placing the lab did not load the main window unseen
        drive::typeInto(lab.TxtVit, QStringLiteral("2"));
        QVERIFY(frmAide::get().isLoaded());
        // Closing the lab leaves only the hidden panel. The session ends and the panel is unloaded
        // too.
        drive::press(lab.Image2);
        drive::release(lab.Image2);
        QVERIFY(s.ended());
        QVERIFY(!frmAide::get().isLoaded());
    }
    {
        // The lab, loaded unseen by the end of a tour whose lab was closed.
        fakes::Session s;
        openLab(false);
        FrmLorentzA& lab = FrmLorentzA::get();
        drive::click(lab.Command3);
        drive::press(lab.Image2);
        drive::release(lab.Image2);
        // The tour's panel is still on screen, so the session goes on until the panel is closed.
        // Closing it reloads the lab hidden, but the session ends and the lab is unloaded.
        QVERIFY(!s.ended());   // the panel is still on screen
        closePanel();
        QVERIFY(s.ended());
        QVERIFY(!lab.isLoaded());
    }
}

QTEST_MAIN(TourTest)
#include "tst_tour.moc"
