/*
 * Tests the shadow-timing window, opened directly rather than from the menu. Pressing "Click"
 * (Command1) reads the fake clock's time of day into Text1 in seconds, enables "ReClick"
 * (Command2) and shows Image2. Clicking "ReClick" reads a second time into Text2 and puts the gap
 * times 7.5, cut to three decimals, in Label2. It then shows the result labels and the globe,
 * Image1. Tests set the clock before each click, since every reading comes from it. idle and
 * resultShown sum up the two screen states.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "light/FrmOmbre.h"
#include "runtime/convert.h"
#include "shell/Form1.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {

void open()
{
    // Show runs inside drive::run so the form's load and show events go through the driver.
    drive::run([] { FrmOmbre::get().Show(); });
}

// One timing by mouse: "Click" pressed at the first reading, "ReClick" clicked at the second.
void time(fakes::Session& s, int clickMs, int reclickMs)
{
    // Sets the clock just before each click, because the press of "Click" reads the time of day.
    FrmOmbre& w = FrmOmbre::get();
    s.machine.clock->setTimeOfDay(clickMs);
    drive::click(w.Command1);
    s.machine.clock->setTimeOfDay(reclickMs);
    drive::click(w.Command2);
}

bool idle()
{
    // The state before any "Click": "ReClick" disabled, pictures and result labels hidden, Label2
    // empty.
    FrmOmbre& w = FrmOmbre::get();
    return !w.Command2.enabled() && !w.Image2.visible() && !w.Label3.visible() && !w.Label4.visible() &&
           !w.Image1.visible() && w.Label2.caption().isEmpty();
}

bool resultShown()
{
    // After a "ReClick", Image2 is hidden again while "ReClick" stays enabled.
    FrmOmbre& w = FrmOmbre::get();
    return w.Command2.enabled() && !w.Image2.visible() && w.Label3.visible() && w.Label4.visible() &&
           w.Image1.visible();
}

} // namespace

class OmbreTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void startsOnThePressOfAnyButtonNotOnTheKeyboard();
    void restartAndMeasureAgain();
    void backgroundBeepsOnTheRelease();
    void globeNudgeThenUnitsBox();
    void okReturnsToTheMainWindow();
};

void OmbreTest::workedExamples_data()
{
    QTest::addColumn<int>("clickMs");
    QTest::addColumn<int>("reclickMs");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("turns");

    struct Example {
        const char* name;
        int clickMs, reclickMs;
        const char *text1, *text2, *turns;
    };
    // Worked example: 45297030 - 45296780 = 250 ms, which is 0,25 s × 7.5 = 1,875. A 375 ms gap
    // gives 2,8125, cut to 2,812. The past-midnight row gives (0,3 - 86399,9) × 7.5 = -647997.
    const Example examples[] = {
        {"quarter second", 45296780, 45297030, "45296,78", "45297,03", "1,875"},
        {"short", 45296780, 45296900, "45296,78", "45296,9", "0,9"},
        {"cut not rounded", 3600125, 3600500, "3600,125", "3600,5", "2,812"},
        {"just below", 45296780, 45297100, "45296,78", "45297,1", "2,399"},
        {"past midnight", 86399900, 300, "86399,9", "0,3", "-647997"},
    };
    // The numbers as this system shows them.
    for (const Example& e : examples)
        QTest::addRow("%s [%c]", e.name, char(rt::decimalSeparator().unicode()))
            << e.clickMs << e.reclickMs << fakes::shown(e.text1) << fakes::shown(e.text2) << fakes::shown(e.turns);
}

void OmbreTest::workedExamples()
{
    QFETCH(int, clickMs);
    QFETCH(int, reclickMs);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, turns);

    fakes::Session s;
    open();
    FrmOmbre& w = FrmOmbre::get();
    QVERIFY(idle());
    s.machine.clock->setTimeOfDay(clickMs);
    // The press alone records the time; the release comes before "ReClick" so the button is back
    // up.
    drive::press(w.Command1);
    QCOMPARE(w.Text1.text(), text1);
    QVERIFY(w.Command2.enabled() && w.Image2.visible());
    drive::release(w.Command1);

    s.machine.clock->setTimeOfDay(reclickMs);
    drive::click(w.Command2);
    QCOMPARE(w.Text2.text(), text2);
    QCOMPARE(w.Label2.caption(), turns);
    QVERIFY(resultShown());
    QCOMPARE(s.machine.sound->beeps, 0);
    QVERIFY(s.machine.messages->shown.empty());
    QVERIFY(!s.ended());
}

// "ReClick" disabled, "Click" has the focus: Space and Enter do nothing at
// all; a press of the right button starts just as the left one does.
void OmbreTest::startsOnThePressOfAnyButtonNotOnTheKeyboard()
{
    fakes::Session s;
    open();
    FrmOmbre& w = FrmOmbre::get();
    QCOMPARE(drive::focused(w), &w.Command1);
    // Space and Enter on the focused "Click" leave the window idle, with Text1 still at its stored
    // "Text1".
    drive::key(w, Qt::Key_Space);
    drive::key(w, Qt::Key_Return);
    QVERIFY(idle());
    QCOMPARE(w.Text1.text(), QStringLiteral("Text1"));

    s.machine.clock->setTimeOfDay(45296780);
    drive::click(w.Command1, Qt::RightButton);
    QCOMPARE(w.Text1.text(), fakes::shown("45296,78"));
    QVERIFY(w.Command2.enabled() && w.Image2.visible());
    s.machine.clock->setTimeOfDay(45297030);
    w.Command2.setFocus();
    // Once "ReClick" is enabled and focused, Space does trigger it.
    drive::key(w, Qt::Key_Space);
    QCOMPARE(w.Label2.caption(), fakes::shown("1,875"));
    QVERIFY(resultShown());
}

// A new "Click" restarts the timing with the last result still shown; a new
// "ReClick" alone measures from the last "Click" again. "ReClick" stays enabled.
void OmbreTest::restartAndMeasureAgain()
{
    fakes::Session s;
    open();
    FrmOmbre& w = FrmOmbre::get();
    time(s, 3600125, 3600500);
    QCOMPARE(w.Label2.caption(), fakes::shown("2,812"));

    s.machine.clock->setTimeOfDay(3601000);
    // The new start keeps the old result and pictures shown until the next "ReClick".
    drive::click(w.Command1);
    QVERIFY(w.Image2.visible() && w.Label3.visible() && w.Image1.visible());
    QCOMPARE(w.Label2.caption(), fakes::shown("2,812"));
    s.machine.clock->setTimeOfDay(3601250);
    drive::click(w.Command2);
    QCOMPARE(w.Label2.caption(), fakes::shown("1,875"));
    s.machine.clock->setTimeOfDay(3602000);
    // A second "ReClick" measures from the same start: 1000 ms × 7.5 = 7,5.
    drive::click(w.Command2);
    QCOMPARE(w.Label2.caption(), fakes::shown("7,5"));
    QVERIFY(resultShown());

    // The window can be stretched; nothing in it moves.
    w.setWidth(w.width() + 1500);
    w.setHeight(w.height() + 900);
    QCOMPARE(w.Command2.left(), 3120.0f);
    QCOMPARE(w.Image1.top(), 2160.0f);
}

// The bare background beeps once, on the release; labels, buttons and the globe do not.
void OmbreTest::backgroundBeepsOnTheRelease()
{
    fakes::Session s;
    open();
    FrmOmbre& w = FrmOmbre::get();
    int& beeps = s.machine.sound->beeps;
    // A bare background spot; the press alone must not beep, and each release beeps once with
    // either button.
    drive::pressAt(w, 3900, 300);
    QCOMPARE(beeps, 0);
    drive::releaseAt(w, 3900, 300);
    QCOMPARE(beeps, 1);
    drive::pressAt(w, 3900, 300, Qt::RightButton);
    drive::releaseAt(w, 3900, 300, Qt::RightButton);
    QCOMPARE(beeps, 2);

    // The timing makes the labels and globe visible, so they can be clicked below.
    time(s, 1000, 2000);
    drive::click(w.Label1);
    drive::click(w.Label3);
    drive::click(w.Label2);
    drive::click(w.Command1);
    drive::click(w.Command2);
    drive::click(w.Image1);
    QCOMPARE(beeps, 2);
}

// Pressed, the globe moves 50 twips right and down; released, it moves back
// and only then the units box opens.
void OmbreTest::globeNudgeThenUnitsBox()
{
    fakes::Session s;
    open();
    FrmOmbre& w = FrmOmbre::get();
    time(s, 1000, 2000);
    QCOMPARE(w.Image1.stored().mouseIcon, "ombre.hand");

    auto& boxes = s.machine.messages->shown;
    float leftDuringBox = 0, topDuringBox = 0;
    // Captures the globe's position while the box is open, which proves it moved back before the
    // box appeared.
    s.machine.messages->whileShown = [&] {
        leftDuringBox = FrmOmbre::get().Image1.left();
        topDuringBox = FrmOmbre::get().Image1.top();
    };
    drive::press(w.Image1, Qt::RightButton);
    // Pressed: 1680 + 50 = 1730 and 2160 + 50 = 2210.
    QCOMPARE(w.Image1.left(), 1730.0f);
    QCOMPARE(w.Image1.top(), 2210.0f);
    QVERIFY(boxes.empty());
    drive::release(w.Image1, Qt::RightButton);
    QCOMPARE(w.Image1.left(), 1680.0f);
    QCOMPARE(w.Image1.top(), 2160.0f);
    QCOMPARE(leftDuringBox, 1680.0f);
    QCOMPARE(topDuringBox, 2160.0f);

    // Each break is a line feed, then a carriage return.
    const QString br = QString(QChar(10)) + QChar(13);
    const QString prompt = QStringLiteral("Vitesse de la lumière :") + br + QStringLiteral("300 000 km/s") + br +
                           br + QStringLiteral("Vitesse du son :") + br + QStringLiteral("340 m/s") + br + br +
                           QStringLiteral("Perimètre moyen de la Terre :") + br + QStringLiteral("40 000 km");
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].prompt, prompt);
    // Buttons value and title are compared exactly as passed.
    QCOMPARE(boxes[0].buttons, 64);
    QCOMPARE(boxes[0].title, QStringLiteral("Information de unitées"));
    QCOMPARE(s.machine.sound->beeps, 0);
}

// "&OK" or Alt+O: the window goes, the main window comes back, and the next
// opening is idle again.
void OmbreTest::okReturnsToTheMainWindow()
{
    for (bool byKey : {false, true}) {
        // Each way gets its own Session, so the second pass starts from a fresh machine.
        fakes::Session s;
        open();
        FrmOmbre& w = FrmOmbre::get();
        QVERIFY(!w.def().controlBox);
        QCOMPARE(w.scaleWidth(), 4155.0f);
        QCOMPARE(w.scaleHeight(), 3150.0f);
        time(s, 1000, 2000);
        if (byKey)
            drive::key(w, Qt::Key_O, Qt::AltModifier);
        else
            drive::click(w.Command3);
        QVERIFY(!w.isLoaded());
        QVERIFY(Form1::get().visibleNow());
        QVERIFY(!s.ended());
        // Reopens the window and unloads Form1 in one driver run, to check the reopened window is
        // idle again.
        drive::run([] {
            FrmOmbre::get().Show();
            Form1::get().Unload();
        });
        QVERIFY(idle());
        QCOMPARE(w.Text1.text(), QStringLiteral("Text1"));
    }
}

QTEST_MAIN(OmbreTest)
#include "tst_ombre.moc"
