#define QTEST_QPA_MOUSE_HANDLING
#include "light/FrmEclairs.h"
#include "runtime/convert.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QLineEdit>
#include <QTest>

namespace {

void open()
{
    drive::run([] { FrmEclairs::get().Show(); });
}

// One measurement by mouse: "Eclair" at the first reading, "Bruit" at the second.
void measure(fakes::Session& s, int flashMs, int soundMs)
{
    FrmEclairs& w = FrmEclairs::get();
    s.machine.clock->setTimeOfDay(flashMs);
    drive::click(w.Command1);
    s.machine.clock->setTimeOfDay(soundMs);
    drive::click(w.Command2);
}

bool ready()
{
    FrmEclairs& w = FrmEclairs::get();
    return w.Command1.visible() && !w.Command2.visible();
}

// A worked example's row, its numbers as this system shows them.
void addShownRow(const char* name, const std::function<void(QTestData&, QChar)>& fill)
{
    const QChar sep = rt::decimalSeparator();
    fill(QTest::addRow("%s [%c]", name, char(sep.unicode())), sep);
}

const QString kAttention = QStringLiteral("Attention");

// The first character a box shows, read from its picture: the leftmost
// column holding text (inside the frame), and how many rows of text the
// columns of that character span.
struct FirstCharacter {
    int column = -1;
    int rows = 0;
};

FirstCharacter firstCharacter(const QImage& picture)
{
    const int inset = 3;
    auto ink = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 170; };
    FirstCharacter first;
    for (int x = inset; x < picture.width() - inset && first.column < 0; ++x)
        for (int y = inset; y < picture.height() - inset; ++y)
            if (ink(x, y))
                first.column = x;
    if (first.column < 0)
        return first;
    int top = picture.height(), bottom = -1;
    for (int x = first.column; x < first.column + 3; ++x)
        for (int y = inset; y < picture.height() - inset; ++y)
            if (ink(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    first.rows = bottom - top + 1;
    return first;
}

} // namespace

class EclairsTest : public QObject {
    Q_OBJECT
private slots:
    void elapsedTime_data();
    void elapsedTime();
    void distance_data();
    void distance();
    void openingStartsFromTheDefinition();
    void keyboardClicksWithoutTheStopwatch();
    void mouseNudgesTheStopwatchWhicheverButton();
    void doubleClickRecordsFlashAndSound();
    void unitBeforeAnyMeasurementWarns();
    void metresOnlyByAMousePressOverIt();
    void newFlashKeepsTheLastResult();
    void checkMarkHoverAndReturn();
    void aNegativeTimeShowsItsSign();
    void metresComesBackUpAfterTheWarning();
};

void EclairsTest::elapsedTime_data()
{
    QTest::addColumn<int>("flashMs");
    QTest::addColumn<int>("soundMs");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3");

    struct Example {
        const char* name;
        int flashMs, soundMs;
        const char *text1, *text2, *text3;
    };
    const Example examples[] = {
        {"12:34:56.78", 45296780, 45299230, "45296,78", "45299,23", "2,45"},
        {"three decimals", 3600125, 3603500, "3600,125", "3603,5", "3,37"},
        {"just below a hundredth", 45296010, 45296020, "45296,01", "45296,02", "0"},
        {"past midnight", 86399500, 2250, "86399,5", "2,25", "-86397,25"},
    };
    for (const Example& e : examples)
        addShownRow(e.name, [&](QTestData& row, QChar sep) {
            row << e.flashMs << e.soundMs << fakes::withSeparator(e.text1, sep) << fakes::withSeparator(e.text2, sep) << fakes::withSeparator(e.text3, sep);
        });
}

// With no unit chosen: the seconds only, and the ear in place of the flash.
void EclairsTest::elapsedTime()
{
    QFETCH(int, flashMs);
    QFETCH(int, soundMs);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text3);

    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    s.machine.clock->setTimeOfDay(flashMs);
    drive::click(w.Command1);
    QCOMPARE(w.Text1.text(), text1);
    QVERIFY(!ready());
    QVERIFY(w.Eclair.visible() && !w.Oreille.visible());

    s.machine.clock->setTimeOfDay(soundMs);
    drive::click(w.Command2);
    QCOMPARE(w.Text2.text(), text2);
    QCOMPARE(w.Text3.text(), text3);
    QCOMPARE(w.Text4.text(), QString());
    QVERIFY(ready());
    QVERIFY(!w.Eclair.visible() && w.Oreille.visible());
    QVERIFY(s.machine.messages->shown.empty());
    QVERIFY(!s.ended());
}

void EclairsTest::distance_data()
{
    QTest::addColumn<int>("flashMs");
    QTest::addColumn<int>("soundMs");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("metresByBruit");
    QTest::addColumn<QString>("metresByPress");
    QTest::addColumn<QString>("kilometres");

    struct Example {
        int flashMs, soundMs;
        const char *text3, *byBruit, *byPress, *km;
    };
    // Clock readings chosen so that each elapsed time of the examples comes out.
    const Example examples[] = {
        {45296780, 45299230, "2,45", "833", "833", "0,833"},
        {3600125, 3603500, "3,37", "1145,8", "1145,8", "1,145"},
        {1000, 1030, "0,03", "10,2", "10,19", "0,01"},
        {1010, 6110, "5,1", "1734", "1733,99", "1,733"},
        {45296010, 45296020, "0", "0", "0", "0"},
        {86399500, 2250, "-86397,25", "-29375065", "-29375065", "-29375,065"},
    };
    for (const Example& e : examples)
        addShownRow(e.text3, [&](QTestData& row, QChar sep) {
            row << e.flashMs << e.soundMs << fakes::withSeparator(e.text3, sep) << fakes::withSeparator(e.byBruit, sep)
                << fakes::withSeparator(e.byPress, sep) << fakes::withSeparator(e.km, sep);
        });
}

// The same metres two ways: "Bruit" goes by way of text, a press on
// "Mètres" takes the floor of the product; kilometres either way.
void EclairsTest::distance()
{
    QFETCH(int, flashMs);
    QFETCH(int, soundMs);
    QFETCH(QString, text3);
    QFETCH(QString, metresByBruit);
    QFETCH(QString, metresByPress);
    QFETCH(QString, kilometres);

    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    drive::click(w.Metre);                      // before any measurement: warned, yet chosen
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QVERIFY(w.Metre.value());

    measure(s, flashMs, soundMs);
    QCOMPARE(w.Text3.text(), text3);
    QCOMPARE(w.Text4.text(), metresByBruit);

    drive::click(w.Metre);
    QCOMPARE(w.Text4.text(), metresByPress);

    drive::click(w.Kilo);
    QVERIFY(w.Kilo.value() && !w.Metre.value());
    QCOMPARE(w.Text4.text(), kilometres);

    w.Text4.setText(QString());
    measure(s, flashMs, soundMs);               // "Bruit" with kilometres chosen
    QCOMPARE(w.Text3.text(), text3);
    QCOMPARE(w.Text4.text(), kilometres);

    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QVERIFY(!s.ended());
}

// Nothing of a measurement survives leaving, and leaving by the check mark
// brings the main window back without ending the program.
void EclairsTest::openingStartsFromTheDefinition()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    QVERIFY(!w.def().controlBox);
    QCOMPARE(w.scaleWidth(), 4590.0f);
    QCOMPARE(w.scaleHeight(), 2970.0f);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(ready());
        QVERIFY(!w.Eclair.visible() && !w.Oreille.visible());
        QCOMPARE(w.Text3.text(), QString());
        QCOMPARE(w.Text4.text(), QString());
        QVERIFY(!w.Metre.value() && !w.Kilo.value());
        QCOMPARE(w.Text1.text(), QStringLiteral("Text1"));
        QCOMPARE(w.Text2.text(), QStringLiteral("Text2"));
        QVERIFY(w.Image2.visible() && w.Image3.visible());
        QCOMPARE(w.Label1.caption(), FrmEclairs::instructions());
        QVERIFY(w.Label1.caption().startsWith(QStringLiteral("    Appuyez sur Eclair lorsque vous voyez l'éclair , puis")));
        QCOMPARE(drive::focused(w), &w.Command1);

        drive::click(w.Metre);
        measure(s, 1000, 3450);
        drive::moveOver(w.Image2);
        drive::click(w.Image3);
        QVERIFY(!w.isLoaded());
        QVERIFY(Form1::get().visibleNow());
        QVERIFY(!s.ended());
        drive::run([] {
            FrmEclairs::get().Show();
            Form1::get().Unload();
        });
    }
}

// Space on the freshly opened window clicks "Eclair": a flash, no stopwatch move.
void EclairsTest::keyboardClicksWithoutTheStopwatch()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    s.machine.clock->setTimeOfDay(45296780);
    drive::key(w, Qt::Key_Space);
    QCOMPARE(w.Text1.text(), fakes::shown("45296,78"));
    QVERIFY(!ready());
    QCOMPARE(w.Image1.left(), 240.0f);
    QCOMPARE(w.Image1.top(), 240.0f);

    // The focus passes on to "Bruit", next in the tab order, which took the place.
    QCOMPARE(drive::focused(w), &w.Command2);
    s.machine.clock->setTimeOfDay(45299230);
    drive::key(w, Qt::Key_Space);
    QCOMPARE(w.Text3.text(), fakes::shown("2,45"));
    QVERIFY(ready());
    QCOMPARE(w.Image1.left(), 240.0f);
}

void EclairsTest::mouseNudgesTheStopwatchWhicheverButton()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    struct Step {
        rt::CommandButton* button;
        Qt::MouseButton mouse;
        bool readyAfter;   // only the left button completes a click
    };
    const Step steps[] = {
        {&w.Command1, Qt::RightButton, true},
        {&w.Command1, Qt::LeftButton, false},
        {&w.Command2, Qt::RightButton, false},
        {&w.Command2, Qt::LeftButton, true},
    };
    for (const Step& step : steps) {
        QVERIFY(step.button->visible());
        drive::press(*step.button, step.mouse);
        QCOMPARE(w.Image1.left(), 290.0f);
        QCOMPARE(w.Image1.top(), 290.0f);
        drive::release(*step.button, step.mouse);
        QCOMPARE(w.Image1.left(), 240.0f);
        QCOMPARE(w.Image1.top(), 240.0f);
        QCOMPARE(ready(), step.readyAfter);
    }
}

// The second click of a double-click lands on "Bruit", which took the place of "Eclair".
void EclairsTest::doubleClickRecordsFlashAndSound()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    s.machine.clock->setTimeOfDay(45296780);
    QTest::mouseDClick(w.window(), Qt::LeftButton, {}, drive::pointOf(w.Command1));
    QCOMPARE(w.Text1.text(), fakes::shown("45296,78"));
    QCOMPARE(w.Text2.text(), fakes::shown("45296,78"));
    QCOMPARE(w.Text3.text(), QStringLiteral("0"));
    QVERIFY(ready());
    QVERIFY(w.Oreille.visible() && !w.Eclair.visible());
}

// A unit chosen before any measurement: the warning box, Text4 untouched;
// chosen kilometres then apply to the next "Bruit" with no further click.
void EclairsTest::unitBeforeAnyMeasurementWarns()
{
    const QString prompt = QStringLiteral(
        "Veuillez d'abord calculer l'espace de temps séparant la vision et le bruit de l'éclair, à l'aide du "
        "bouton situé ci-dessus");
    for (bool kilometres : {true, false}) {
        fakes::Session s;
        open();
        FrmEclairs& w = FrmEclairs::get();
        w.Text4.setText(QStringLiteral("12"));
        drive::click(kilometres ? static_cast<rt::Control&>(w.Kilo) : w.Metre);
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
        QCOMPARE(s.machine.messages->shown[0].prompt, prompt);
        QCOMPARE(s.machine.messages->shown[0].buttons, 0);
        QCOMPARE(s.machine.messages->shown[0].title, kAttention);
        QCOMPARE(w.Text4.text(), QStringLiteral("12"));
        measure(s, 45296780, 45299230);
        QCOMPARE(w.Text4.text(), kilometres ? fakes::shown("0,833") : QStringLiteral("833"));
        QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    }
}

// Arrow keys select "Mètres" without writing metres; a right-button press
// over it writes them without selecting it.
void EclairsTest::metresOnlyByAMousePressOverIt()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    measure(s, 1000, 1030);
    drive::click(w.Kilo);
    QCOMPARE(w.Text4.text(), fakes::shown("0,01"));
    QCOMPARE(drive::focused(w), &w.Kilo);
    drive::key(w, Qt::Key_Up);
    QVERIFY(w.Metre.value() && !w.Kilo.value());
    QCOMPARE(w.Text4.text(), fakes::shown("0,01"));

    // Back to kilometres by the keyboard: its selection runs its click.
    w.Text4.setText(QString());
    drive::key(w, Qt::Key_Down);
    QVERIFY(w.Kilo.value() && !w.Metre.value());
    QCOMPARE(w.Text4.text(), fakes::shown("0,01"));

    drive::run([] { FrmEclairs::get().Kilo.setValue(true); });
    drive::click(w.Metre, Qt::RightButton);
    QCOMPARE(w.Text4.text(), fakes::shown("10,19"));
    QVERIFY(w.Kilo.value() && !w.Metre.value());
    QVERIFY(s.machine.messages->shown.empty());
}

void EclairsTest::newFlashKeepsTheLastResult()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    drive::click(w.Kilo);
    measure(s, 45296780, 45299230);
    s.machine.clock->setTimeOfDay(3600125);
    drive::click(w.Command1);
    QCOMPARE(w.Text1.text(), fakes::shown("3600,125"));
    QCOMPARE(w.Text3.text(), fakes::shown("2,45"));
    QCOMPARE(w.Text4.text(), fakes::shown("0,833"));
    s.machine.clock->setTimeOfDay(3603500);
    drive::click(w.Command2);
    QCOMPARE(w.Text3.text(), fakes::shown("3,37"));
    QCOMPARE(w.Text4.text(), fakes::shown("1,145"));
}

// The highlighted check mark stays over other controls; only the bare
// background restores the normal one. It is the twin that acts.
// Wider than its box, the elapsed time past midnight shows its start: the
// minus sign, not the last digits.
void EclairsTest::aNegativeTimeShowsItsSign()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    measure(s, 86399500, 2250);
    QCOMPARE(w.Text3.text(), fakes::shown("-86397,25"));
    auto* box = qobject_cast<QLineEdit*>(w.Text3.widget());
    QVERIFY(box);
    QCOMPARE(box->cursorPosition(), 0);
    // Wider than the inside of the box, within its frame.
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 4);
    const FirstCharacter first = firstCharacter(box->grab().toImage());
    QVERIFY2(first.column >= 0 && first.column < 8, qPrintable(QString::number(first.column)));
    // A minus sign is a flat stroke; a digit is as tall as the text.
    QVERIFY2(first.rows > 0 && first.rows <= 3, qPrintable(QString::number(first.rows)));
}

// The press on "Mètres" raises the warning and its release goes to the box:
// the option is drawn as before the press, not held down.
void EclairsTest::metresComesBackUpAfterTheWarning()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    drive::moveOver(w.Metre);
    w.Metre.setFocus();
    QWidget* option = w.Metre.widget();
    const QImage normal = option->grab().toImage();
    QWidget box;   // stands for the message box, which takes the release
    s.machine.messages->whileShown = [&] {
        box.show();
        QTest::mouseRelease(&box, Qt::LeftButton);
        box.hide();
        drive::activate(w);
    };
    drive::press(w.Metre);
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QCOMPARE(option->grab().toImage(), normal);
    QVERIFY(!w.Metre.value());
}

void EclairsTest::checkMarkHoverAndReturn()
{
    fakes::Session s;
    open();
    FrmEclairs& w = FrmEclairs::get();
    QCOMPARE(w.Image3.toolTip(), QStringLiteral("Retour"));
    drive::moveOver(w.Image2);
    QVERIFY(w.Image3.visible() && !w.Image2.visible());
    drive::moveOver(w.Label1);
    drive::moveOver(w.Frame1);
    QVERIFY(w.Image3.visible() && !w.Image2.visible());
    drive::moveAt(w, 4400, 1200);
    QVERIFY(!w.Image3.visible() && w.Image2.visible());

    drive::click(w.Image2);   // over the normal picture, the pointer first lights the twin
    QVERIFY(!w.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

QTEST_MAIN(EclairsTest)
#include "tst_eclairs.moc"
