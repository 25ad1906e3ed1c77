/*
 * Exercises the lab window's two conversion rows, the checks on its inputs and the warnings they
 * raise. It also covers the velocity box's key filter, the bulb lit while a Donne button is held,
 * and how the lab is placed, closed and locked. Every case builds its own fakes::Session, which
 * records each message box in s.machine.messages and reports through ended() whether the program
 * stopped. controlsOf lets one table drive both directions of the formula. Where results depend on
 * the system's decimal separator, the tables choose each expected string through
 * rt::decimalSeparator, so one suite serves comma and point systems.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "lorentz/frmAide.h"
#include "runtime/convert.h"
#include "shell/Form1.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

// Which row of the lab a case uses: the upper one turns a time on Earth into
// a time on board, the lower one the other way round.
enum Row { Upper, Lower };
// Registering Row lets it serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Row)

namespace {

// These are the warning texts, written out in full. Each is compared with the prompt of the single
// message box a refused input must raise.
const QString kTooFast = QStringLiteral("La vitesse du vaisseau ne peut pas dépasser la vitesse de la lumière !");
const QString kLightSpeed = QStringLiteral("La vitesse du vaisseau ne peut pas valoir la vitesse de la lumière !");
const QString kNoVelocity = QStringLiteral("Vous n'avez pas entré de chiffres dans la case Vitesse du vaisseau !");
const QString kNoEarthTime = QStringLiteral("Vous n'avez pas entré de chiffres dans la case Temps sur Terre !");
const QString kNoShipTime = QStringLiteral("Vous n'avez pas entré de chiffres dans la case Temps du Vaisseau !");
const QString kNotANumber = QStringLiteral("La vitesse du vaisseau n'est pas un nombre valable !");
const QString kImpossible = QStringLiteral("Ce calcul est impossible avec cette vitesse !");
const QString kTooBig = QStringLiteral("Ce calcul dépasse les capacités de Lumivex !");

// These are references into the lab singleton for one row: the time box to fill, the button that
// computes, the label that gets the result, and the other row's label, which must stay empty.
struct RowControls {
    rt::TextBox& time;
    rt::CommandButton& button;
    rt::Label& result;
    rt::Label& otherResult;
};

// Upper reads the Earth time and writes the on-board label, and Lower swaps both. So result and
// otherResult always name the two labels in opposite order.
RowControls controlsOf(Row row)
{
    FrmLorentzA& lab = FrmLorentzA::get();
    if (row == Upper)
        return {lab.TxtTerre, lab.CmdDonne1, lab.LblVaisseau, lab.LblTerre};
    return {lab.TxtVaisseau, lab.CmdDonne2, lab.LblTerre, lab.LblVaisseau};
}

void openLab()
{
    // Shows the lab alone, with no main window loaded first.
    drive::run([] { FrmLorentzA::get().Show(); });
}

} // namespace

class LabTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void checksAndFailures_data();
    void checksAndFailures();
    void pastedVelocityFollowsTheSystemSeparator();
    void keyFilterOnlyInTheVelocityBox();
    void bulbAnswersTheMouseOnly();
    void enterOrSpaceRightAfterOpeningCloses();
    void placedOverTheMainWindowAndNarrowed();
    void closePictureUnloadsTheLabAlone();
    void explanationLocksTheLab();
};

// The examples as a user types them, on this system: a comma system (the
// French one) or a point system. The velocity box turns a typed "." into ",",
// so on a point system a typed fraction of a km/s is no number for the
// formula: those cases are refused.
void LabTest::workedExamples_data()
{
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("result");    // empty: refused
    QTest::addColumn<QString>("warning");

    struct Example {
        const char* velocity;
        Row row;
        const char* time;
        const char* commaResult;
        // On a point system the key filter has turned the typed point into a comma, which that
        // system cannot read as a number.
        const char* pointResult;   // nullptr: refused on a point system
    };
    const Example examples[] = {
        {"290000", Upper, "10", "2,5603", "2.5603"},
        {"290000", Lower, "10", "39,0566", "39.0566"},
        {"297000", Upper, "100", "14,1067", "14.1067"},
        {"297000", Lower, "14.1", "99,9522", "99.9522"},
        {"297000", Lower, "14,1", "99,2433", "99.2433"},      // the time is read as 14
        {"150000", Upper, "1", "0,866", "0.866"},
        {"1", Upper, "10", "9,9999", "9.9999"},               // cut, never rounded up
        {"1", Lower, "10", "10", "10"},
        {"100000", Upper, "-10", "-9,4281", "-9.4281"},       // cut towards minus infinity
        {"299999.5", Upper, "10", "0,0182", nullptr},         // checks see 299999, the formula 299999,5
        {"299999,5", Upper, "10", "0,0182", nullptr},
    };
    // Each example becomes one row, and its expected text depends on the separator of the system
    // running the test.
    const QChar sep = rt::decimalSeparator();
    for (const Example& e : examples) {
        // Example: with {"299999.5", Upper, "10", "0,0182", nullptr} on a point system, refused is
        // true, so the row expects an empty result and kNotANumber. On a comma system it expects
        // "0,0182" and no warning.
        const bool refused = sep == QChar('.') && !e.pointResult;
        // The separator in brackets in the row name shows which system a failing row ran under.
        QTest::addRow("%s %s %s [%c]", e.velocity, e.row == Upper ? "upper" : "lower", e.time, char(sep.unicode()))
            << QString::fromUtf8(e.velocity) << e.row << QString::fromUtf8(e.time)
            << (refused ? QString() : QString::fromUtf8(sep == QChar(',') ? e.commaResult : e.pointResult))
            << (refused ? kNotANumber : QString());
    }
}

void LabTest::workedExamples()
{
    QFETCH(QString, velocity);
    QFETCH(Row, row);
    QFETCH(QString, time);
    QFETCH(QString, result);
    QFETCH(QString, warning);

    fakes::Session s;
    openLab();
    const RowControls r = controlsOf(row);
    // typeInto sends keystrokes, so the velocity box's key filter applies here, unlike the setText
    // calls used in the failure cases.
    drive::typeInto(FrmLorentzA::get().TxtVit, velocity);
    drive::typeInto(r.time, time);
    drive::click(r.button);

    QCOMPARE(r.result.caption(), result);
    QCOMPARE(r.otherResult.caption(), QString());
    // An accepted input must raise no message box, and a refused one exactly one, with the
    // expected prompt.
    if (warning.isEmpty()) {
        QVERIFY(s.machine.messages->shown.empty());
    } else {
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        QCOMPARE(s.machine.messages->shown[0].prompt, warning);
    }
    QVERIFY(!s.ended());
}

// Each case first computes a good result in its row, then tries the inputs:
// a refusal must leave that result and the other row untouched.
void LabTest::checksAndFailures_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("result");    // empty: refused, the previous result stays
    QTest::addColumn<QString>("warning");

    // The checks, first failing one reported.
    QTest::newRow("above light") << Upper << "300001" << "10" << QString() << kTooFast;
    // The velocity is checked before the time: with an empty time box, the light-speed warning is
    // still the one reported.
    QTest::newRow("above light, no time") << Lower << "300001" << "" << QString() << kTooFast;
    QTest::newRow("light speed") << Upper << "300000" << "10" << QString() << kLightSpeed;
    // 300000,9 is refused as equal to light speed, not faster, because the checks look only at the
    // whole km/s.
    QTest::newRow("light speed and a fraction") << Lower << "300000,9" << "10" << QString() << kLightSpeed;
    QTest::newRow("empty velocity") << Upper << "" << "10" << QString() << kNoVelocity;
    QTest::newRow("letters") << Lower << "abc" << "10" << QString() << kNoVelocity;
    // Zero, letters and any value below one whole km/s all draw the no-velocity warning.
    QTest::newRow("zero") << Upper << "0" << "10" << QString() << kNoVelocity;
    QTest::newRow("half a km/s") << Upper << "0,5" << "10" << QString() << kNoVelocity;
    QTest::newRow("comma first") << Lower << ",5" << "10" << QString() << kNoVelocity;
    QTest::newRow("no time on Earth") << Upper << "290000" << "" << QString() << kNoEarthTime;
    QTest::newRow("no time on board") << Lower << "290000" << "" << QString() << kNoShipTime;
    // Only an empty time box is refused.
    QTest::newRow("blank time") << Upper << "290000" << "   " << "0" << QString();
    QTest::newRow("letters as time") << Lower << "290000" << "abc" << "0" << QString();
    // A negative velocity passes the checks and computes in both rows.
    QTest::newRow("backwards upper") << Upper << "-100000" << "10" << fakes::shown("9,428") << QString();
    QTest::newRow("backwards lower") << Lower << "-100000" << "10" << fakes::shown("10,6066") << QString();
    // At -300000 the upper row yields 0, while the lower row at the same speed is reported as
    // impossible.
    QTest::newRow("backwards at light speed, upper") << Upper << "-300000" << "10" << "0" << QString();
    // Inputs that pass the checks but break the arithmetic.
    QTest::newRow("half-read velocity") << Upper << "12abc" << "10" << QString() << kNotANumber;
    QTest::newRow("exponent beyond light") << Lower << "12e10" << "10" << QString() << kImpossible;
    QTest::newRow("below minus light, upper") << Upper << "-300001" << "10" << QString() << kImpossible;
    QTest::newRow("below minus light, lower") << Lower << "-300001" << "10" << QString() << kImpossible;
    QTest::newRow("backwards at light speed, lower") << Lower << "-300000" << "10" << QString() << kImpossible;
    // A 400-digit time, or a 1 followed by 305 zeros, is beyond what the lab will show, and gives
    // kTooBig.
    QTest::newRow("endless time") << Upper << "1" << QString(400, '9') << QString() << kTooBig;
    QTest::newRow("time too big to cut") << Lower << "1" << "1" + QString(305, '0') << QString() << kTooBig;
}

void LabTest::checksAndFailures()
{
    QFETCH(Row, row);
    QFETCH(QString, velocity);
    QFETCH(QString, time);
    QFETCH(QString, result);
    QFETCH(QString, warning);

    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    const RowControls r = controlsOf(row);
    // A good result is computed first (290000 km/s and 10), so the test can check that a refusal
    // leaves it in place.
    lab.TxtVit.setText(QStringLiteral("290000"));
    r.time.setText(QStringLiteral("10"));
    drive::click(r.button);
    const QString previous = r.result.caption();
    QVERIFY(!previous.isEmpty());

    // setText puts the text in as written, with no key filter, so commas, letters and exponents
    // reach the checks unchanged.
    lab.TxtVit.setText(velocity);
    r.time.setText(time);
    drive::click(r.button);

    // An empty expected result means the caption computed first must survive.
    QCOMPARE(r.result.caption(), result.isEmpty() ? previous : result);
    QCOMPARE(r.otherResult.caption(), QString());
    if (warning.isEmpty()) {
        QVERIFY(s.machine.messages->shown.empty());
    } else {
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        const fakes::Messages::Box& box = s.machine.messages->shown[0];
        QCOMPARE(box.prompt, warning);
        // Every warning is also checked for buttons value 0 and the title "Attention".
        QCOMPARE(box.buttons, 0);
        QCOMPARE(box.title, QStringLiteral("Attention"));
    }
    QVERIFY(lab.visible());
    QVERIFY(!s.ended());
}

void LabTest::pastedVelocityFollowsTheSystemSeparator()
{
    // Pasted text skips the key filter: the formula takes the system's own separator only.
    const struct {
        const char* pasted;
        QChar acceptedWith;   // the system separator under which it is a number
    } cases[] = {
        {"299999,5", QChar(',')},
        {"299999.5", QChar('.')},
    };
    for (const auto& c : cases) {
        // A pasted value written with the system's own separator computes 0,0182 on board from 10
        // years on Earth. Written with the other separator, it is refused as not a number.
        const bool accepted = c.acceptedWith == rt::decimalSeparator();
        const QString result = accepted ? fakes::shown("0,0182") : QString();
        const int warnings = accepted ? 0 : 1;
        // A fresh session for each case starts with an empty list of message boxes.
        fakes::Session s;
        openLab();
        FrmLorentzA& lab = FrmLorentzA::get();
        lab.TxtVit.setText(QString::fromLatin1(c.pasted));
        lab.TxtTerre.setText(QStringLiteral("10"));
        drive::click(lab.CmdDonne1);
        QCOMPARE(lab.LblVaisseau.caption(), result);
        QCOMPARE(int(s.machine.messages->shown.size()), warnings);
        if (warnings)
            QCOMPARE(s.machine.messages->shown[0].prompt, kNotANumber);
    }
}

void LabTest::keyFilterOnlyInTheVelocityBox()
{
    // The same on a comma and on a point system.
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    // The trailing point shows that the filter turns every point into a comma, not only the first:
    // "1.5." becomes "1,5,".
    drive::typeInto(lab.TxtVit, QStringLiteral("1.5."));
    drive::typeInto(lab.TxtTerre, QStringLiteral("1.5"));
    drive::typeInto(lab.TxtVaisseau, QStringLiteral("2.5"));
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("1,5,"));
    QCOMPARE(lab.TxtTerre.text(), QStringLiteral("1.5"));
    QCOMPARE(lab.TxtVaisseau.text(), QStringLiteral("2.5"));
    // Backspace still edits the velocity box.
    lab.TxtVit.setFocus();
    // Backspace passes the filter and removes the last comma, leaving "1,5".
    drive::key(lab, Qt::Key_Backspace);
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("1,5"));
}

void LabTest::bulbAnswersTheMouseOnly()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    // Allume and Eteind are the two bulb pictures: lit means only Allume shows, dark means only
    // Eteind shows.
    auto lit = [&] { return lab.Allume.visible() && !lab.Eteind.visible(); };
    auto dark = [&] { return !lab.Allume.visible() && lab.Eteind.visible(); };
    QVERIFY(dark());
    lab.TxtVit.setText(QStringLiteral("290000"));
    lab.TxtTerre.setText(QStringLiteral("10"));
    lab.TxtVaisseau.setText(QStringLiteral("10"));

    // The right button lights the bulb and computes nothing.
    for (rt::CommandButton* b : {&lab.CmdDonne1, &lab.CmdDonne2}) {
        // A right-button press lights the bulb and its release darkens it, but neither computes
        // anything. Both labels are checked after the loop.
        drive::press(*b, Qt::RightButton);
        QVERIFY(lit());
        drive::release(*b, Qt::RightButton);
        QVERIFY(dark());
    }
    QCOMPARE(lab.LblVaisseau.caption(), QString());
    QCOMPARE(lab.LblTerre.caption(), QString());

    // The left button lights it while held, then computes.
    drive::press(lab.CmdDonne1);
    QVERIFY(lit());
    QCOMPARE(lab.LblVaisseau.caption(), QString());
    drive::release(lab.CmdDonne1);
    QVERIFY(dark());
    QCOMPARE(lab.LblVaisseau.caption(), fakes::shown("2,5603"));

    // The keyboard computes in the dark.
    bool litDuringWarning = true;
    // whileShown runs while the message box is up, and records whether the bulb was anything but
    // dark at that moment.
    s.machine.messages->whileShown = [&] { litDuringWarning = !dark(); };
    lab.CmdDonne2.setFocus();
    drive::key(lab, Qt::Key_Space);
    QCOMPARE(lab.LblTerre.caption(), fakes::shown("39,0566"));
    // With the velocity box emptied, Return on CmdDonne2 must raise exactly one warning, shown
    // with the bulb dark.
    lab.TxtVit.setText(QString());
    lab.CmdDonne2.setFocus();
    drive::key(lab, Qt::Key_Return);
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QVERIFY(!litDuringWarning);
    QVERIFY(dark());
}

void LabTest::enterOrSpaceRightAfterOpeningCloses()
{
    // Right after opening, Command1 holds the focus, so Return or Space presses it. The lab
    // unloads without loading the help panel and without closing the main window.
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
        fakes::Session s;
        drive::run([] {
            Form1::get().Show();
            FrmLorentzA::get().Show();
        });
        FrmLorentzA& lab = FrmLorentzA::get();
        QCOMPARE(drive::focused(lab), &lab.Command1);
        drive::key(lab, k);
        QVERIFY(!lab.isLoaded());
        QVERIFY(!frmAide::get().isLoaded());
        QVERIFY(Form1::get().visible());
        QVERIFY(!s.ended());
    }
}

void LabTest::placedOverTheMainWindowAndNarrowed()
{
    fakes::Session s;
    drive::run([] { Form1::get().Show(); });
    // With the main window at (1200, 900), the lab opens at (1240, 940): 40 to the right of it and
    // 40 below.
    Form1::get().setLeft(1200);
    Form1::get().setTop(900);
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    QCOMPARE(lab.left(), 1240.0f);
    QCOMPARE(lab.top(), 940.0f);
    QCOMPARE(lab.width(), 6045.0f);
    QCOMPARE(lab.scaleHeight(), 4710.0f);
    // Showing it again neither reloads nor moves it.
    lab.setLeft(3000);
    lab.TxtVit.setText(QStringLiteral("5"));
    openLab();
    QCOMPARE(lab.left(), 3000.0f);
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("5"));
}

void LabTest::closePictureUnloadsTheLabAlone()
{
    fakes::Session s;
    drive::run([] {
        Form1::get().Show();
        FrmLorentzA::get().Show();
    });
    FrmLorentzA& lab = FrmLorentzA::get();
    // While the close picture is held, Image3 shows in place of Image2, and the release unloads
    // the lab.
    drive::press(lab.Image2);
    QVERIFY(lab.Image3.visible());
    QVERIFY(!lab.Image2.visible());
    drive::release(lab.Image2);
    QVERIFY(!lab.isLoaded());
    QVERIFY(Form1::get().visible());
    QVERIFY(!s.ended());
    // A new lab comes up as defined.
    openLab();
    QVERIFY(lab.Image2.visible());
    QCOMPARE(lab.width(), 6045.0f);
}

void LabTest::explanationLocksTheLab()
{
    fakes::Session s;
    openLab();
    FrmLorentzA& lab = FrmLorentzA::get();
    drive::click(lab.CmdHelp);
    QVERIFY(!lab.enabled());
    QVERIFY(FrmLorentzE::get().visible());
    // Locked: the mouse and the keyboard do nothing.
    drive::key(lab, Qt::Key_Return);
    QVERIFY(lab.isLoaded());
}

QTEST_MAIN(LabTest)
#include "tst_lab.moc"
