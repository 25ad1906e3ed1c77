/*
 * Checks the lab's percent mode. Command2 widens the lab from 6045 to 6750, hides itself and
 * Label8, and shows the slider strip with Label12, Label13 and Label14. Readings come only from
 * pointer movement: hoverSlider brings the pointer from the paper onto the strip, and the thumb
 * position then sets Label13 to a percentage and overwrites the velocity box. Keyboard thumb moves
 * swap Label12 back for Label8 but leave the readings until the pointer moves again. Unloading and
 * showing the lab again restores the narrow layout and the thumb at 100.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "lorentz/FrmLorentzA.h"
#include "runtime/convert.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {

// The lab in percent mode, the slider strip in view.
FrmLorentzA& openWide()
{
    drive::run([] { FrmLorentzA::get().Show(); });
    FrmLorentzA& lab = FrmLorentzA::get();
    // Command2 is the button that switches the lab to percent mode.
    drive::click(lab.Command2);
    return lab;
}

// The pointer enters the slider strip from the paper and stops at yTwips.
void hoverSlider(FrmLorentzA& lab, float yTwips = 2000)
{
    // The pointer starts on the paper, so the second move is a movement over the strip at the
    // given height.
    drive::moveAt(lab, 3000, 600);
    drive::moveAt(lab, 6435, yTwips);
}

} // namespace

class SliderTest : public QObject {
    Q_OBJECT
private slots:
    void percentModeWidensAndSwapsTheHints();
    void pointerReadsThePosition_data();
    void pointerReadsThePosition();
    void firstMovementBeforeAnyThumbMove();
    void thumbMovesSwapTheHintsBackAndWaitForThePointer();
    void readingsFeedTheChecks();
    void sliderTakesTheFocusEvenOutOfView();
};

void SliderTest::percentModeWidensAndSwapsTheHints()
{
    fakes::Session s;
    drive::run([] { FrmLorentzA::get().Show(); });
    FrmLorentzA& lab = FrmLorentzA::get();
    QCOMPARE(lab.width(), 6045.0f);
    lab.TxtVit.setText(QStringLiteral("290000"));
    lab.TxtTerre.setText(QStringLiteral("10"));
    drive::click(lab.CmdDonne1);

    drive::click(lab.Command2);
    QCOMPARE(lab.width(), 6750.0f);
    QVERIFY(!lab.Command2.visible());
    QVERIFY(!lab.Label8.visible());
    QVERIFY(lab.Label12.visible() && lab.Label13.visible() && lab.Label14.visible());
    QCOMPARE(lab.Label13.caption(), QStringLiteral("0 %"));
    // Nothing else moves.
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("290000"));
    QCOMPARE(lab.LblVaisseau.caption(), fakes::shown("2,5603"));
    // The thumb starts at 100, the bottom of the range, which reads as 0 %.
    QCOMPARE(lab.Slider1.value(), 100);

    // Percent mode and the thumb last until the lab is loaded anew.
    lab.Slider1.setValue(30);
    // Only a new load resets the width, the hints and the thumb.
    drive::run([&] {
        lab.Unload();
        lab.Show();
    });
    QCOMPARE(lab.width(), 6045.0f);
    QVERIFY(lab.Command2.visible() && lab.Label8.visible());
    QVERIFY(!lab.Label12.visible() && !lab.Label13.visible() && !lab.Label14.visible());
    QCOMPARE(lab.Slider1.value(), 100);
}

void SliderTest::pointerReadsThePosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("velocity");
    // The percentage is 100 minus the position, and the velocity is that percentage times 3000
    // km/s: position 55 gives 45 % and 135000.
    QTest::newRow("top") << 0 << "100 %" << "300000";
    QTest::newRow("55") << 55 << "45 %" << "135000";
    QTest::newRow("99") << 99 << "1 %" << "3000";
    QTest::newRow("bottom") << 100 << "0 %" << "0";
}

void SliderTest::pointerReadsThePosition()
{
    QFETCH(int, position);
    QFETCH(QString, percent);
    QFETCH(QString, velocity);
    fakes::Session s;
    FrmLorentzA& lab = openWide();
    // A typed velocity and a computed result let the test check that a hover replaces the first
    // and leaves the second alone.
    drive::typeInto(lab.TxtVit, QStringLiteral("123"));
    lab.TxtTerre.setText(QStringLiteral("10"));
    drive::click(lab.CmdDonne1);
    const QString result = lab.LblVaisseau.caption();

    lab.Slider1.setValue(position);
    hoverSlider(lab);
    QCOMPARE(lab.Label13.caption(), percent);
    QCOMPARE(lab.TxtVit.text(), velocity);   // replaces what was typed
    QCOMPARE(lab.LblVaisseau.caption(), result);   // results wait for "Donne ..."
}

void SliderTest::firstMovementBeforeAnyThumbMove()
{
    fakes::Session s;
    FrmLorentzA& lab = openWide();
    lab.TxtVit.setText(QStringLiteral("290000"));
    hoverSlider(lab);
    // The thumb is still at 100, so the hover reads 0 % and velocity 0, replacing the 290000 set
    // before.
    QCOMPARE(lab.Label13.caption(), QStringLiteral("0 %"));
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("0"));
    // A pointer movement is no thumb move: the instruction stays.
    QVERIFY(lab.Label12.visible());
    QVERIFY(!lab.Label8.visible());
}

void SliderTest::thumbMovesSwapTheHintsBackAndWaitForThePointer()
{
    fakes::Session s;
    FrmLorentzA& lab = openWide();
    hoverSlider(lab);
    lab.Slider1.setFocus();
    // PageUp moves the thumb one page of 10 from 100 to 90 and swaps the hints, but reads nothing
    // yet.
    drive::key(lab, Qt::Key_PageUp);
    // One page up from the bottom: a tenth of the range, towards 100 %.
    QCOMPARE(lab.Slider1.value(), 90);
    QVERIFY(lab.Label8.visible());
    QVERIFY(!lab.Label12.visible());
    QVERIFY(lab.Label13.visible() && lab.Label14.visible());
    // The keyboard moves the thumb only: the readings follow the next pointer movement.
    QCOMPARE(lab.Label13.caption(), QStringLiteral("0 %"));
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("0"));
    // Only now does the reading follow the thumb: 90 becomes 10 % and 30000 km/s.
    hoverSlider(lab, 3000);
    QCOMPARE(lab.Label13.caption(), QStringLiteral("10 %"));
    QCOMPARE(lab.TxtVit.text(), QStringLiteral("30000"));
}

void SliderTest::readingsFeedTheChecks()
{
    // Position 100 reads 0 km/s, refused as no velocity. Position 0 reads 300000, refused as light
    // speed. Position 50 reads 150000, which gives 8,6602 on board for 10 years on Earth.
    const struct {
        int position;
        QString warning;
        QString result;
    } cases[] = {
        {100, QStringLiteral("Vous n'avez pas entré de chiffres dans la case Vitesse du vaisseau !"), {}},
        {0, QStringLiteral("La vitesse du vaisseau ne peut pas valoir la vitesse de la lumière !"), {}},
        {50, {}, fakes::shown("8,6602")},
    };
    for (const auto& c : cases) {
        fakes::Session s;
        FrmLorentzA& lab = openWide();
        lab.TxtTerre.setText(QStringLiteral("10"));
        lab.Slider1.setValue(c.position);
        hoverSlider(lab);
        drive::click(lab.CmdDonne1);
        QCOMPARE(lab.LblVaisseau.caption(), c.result);
        QCOMPARE(int(s.machine.messages->shown.size()), c.warning.isEmpty() ? 0 : 1);
        if (!c.warning.isEmpty())
            QCOMPARE(s.machine.messages->shown[0].prompt, c.warning);
    }
}

void SliderTest::sliderTakesTheFocusEvenOutOfView()
{
    fakes::Session s;
    drive::run([] { FrmLorentzA::get().Show(); });
    FrmLorentzA& lab = FrmLorentzA::get();
    lab.Command2.setFocus();
    // Tab from Command2 reaches Slider1 even though the narrow lab keeps the strip out of view.
    drive::key(lab, Qt::Key_Tab);
    QCOMPARE(drive::focused(lab), &lab.Slider1);
    drive::key(lab, Qt::Key_PageUp);
    // The thumb leaves 100, and the lab stays narrow.
    QVERIFY(lab.Slider1.value() != 100);
    QCOMPARE(lab.width(), 6045.0f);
    // The hints swap even unseen.
    QVERIFY(lab.Label8.visible());
    QVERIFY(!lab.Label12.visible());
}

QTEST_MAIN(SliderTest)
#include "tst_slider.moc"
