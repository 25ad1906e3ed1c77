#define QTEST_QPA_MOUSE_HANDLING
#include "light/FrmConv.h"
#include "runtime/convert.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {

// The way the user gets here most directly: the main window's menu, which
// hands over to the converter and unloads itself.
[[nodiscard]] bool openFromTheMenu()
{
    drive::run([] { Form1::get().Show(); });
    HELPER_VERIFY(form1test::choose(Form1::get().gj));
    HELPER_VERIFY(FrmConv::get().visibleNow());
    HELPER_VERIFY(!Form1::get().isLoaded());
    return true;
}

void openAlone()
{
    drive::run([] { FrmConv::get().Show(); });
}

// Fills the input box as the user does, typing its last keys after the rest
// (a long number is put in by the text property first, which leaves the caret
// at the start: the user goes to the end), and clicks the arrow.
[[nodiscard]] bool convert(const QString& typed)
{
    FrmConv& f = FrmConv::get();
    constexpr qsizetype kTypedKeys = 3;
    const qsizetype put = std::max<qsizetype>(0, typed.size() - kTypedKeys);
    drive::run([&] { f.TxtAL.setText(typed.left(put)); });
    f.TxtAL.setFocus();
    drive::key(f, Qt::Key_End);
    drive::type(f, typed.mid(put));
    HELPER_COMPARE(f.TxtAL.text(), typed);
    drive::click(f.Command1);
    return true;
}

} // namespace

class ConvTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void opensEmptyAndTheFirstConversionRevealsTheNote();
    void arrowTakesSpaceAndEnterButTheBoxDoesNot();
    void retourReturnsToAFreshMainWindow_data();
    void retourReturnsToAFreshMainWindow();
    void reopeningStartsOverFromTheStoredState();
    void titleBarCloseEndsTheProgram();
    void overflowShowsNoFigureAndKeepsTheWindowUsable_data();
    void overflowShowsNoFigureAndKeepsTheWindowUsable();
    void definitionAsStored();
};

// The lenient reader ignores the system's separator: a typed comma always
// cuts the number, a typed point is always read whole. Only the E notation
// of the result follows the system.
void ConvTest::workedExamples_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("km");

    struct Example {
        const char* typed;
        const char* commaKm;
    };
    const Example examples[] = {
        {"1", "9467280000000"},
        {"2.5", "23668200000000"},
        {"2,5", "18934560000000"},
        {"4.3", "40709304000000"},
        {"105", "994064400000000"},
        {"106", "1,00353168E+15"},
        {"1000", "9,46728E+15"},
        {"-1", "-9467280000000"},
        {"", "0"},
        {"abc", "0"},
        {"0.5", "4733640000000"},
        {"12abc", "113607360000000"},
    };
    for (const Example& e : examples)
        QTest::addRow("'%s' [%c]", e.typed, char(rt::decimalSeparator().unicode()))
            << QString::fromUtf8(e.typed) << fakes::shown(e.commaKm);
}

void ConvTest::workedExamples()
{
    QFETCH(QString, typed);
    QFETCH(QString, km);
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    QVERIFY(convert(typed));
    FrmConv& f = FrmConv::get();
    QCOMPARE(f.LblKm.caption(), km);
    QVERIFY(f.Label1.visible());
    QVERIFY(s.machine.messages->shown.empty());
    QCOMPARE(s.machine.sound->beeps, 0);
    QVERIFY(!s.ended());
}

void ConvTest::opensEmptyAndTheFirstConversionRevealsTheNote()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmConv& f = FrmConv::get();
    QCOMPARE(f.TxtAL.text(), QString());
    QCOMPARE(f.LblKm.caption(), QString());
    QVERIFY(!f.Label1.visible());
    QCOMPARE(drive::focused(f), &f.TxtAL);

    // An empty box converts too.
    drive::click(f.Command1);
    QCOMPARE(f.LblKm.caption(), QStringLiteral("0"));
    QVERIFY(f.Label1.visible());
    QVERIFY(f.Label1.shownOnScreen());

    // Later conversions only replace the result; the note stays.
    QVERIFY(convert(QStringLiteral("4.3")));
    QCOMPARE(f.LblKm.caption(), QStringLiteral("40709304000000"));
    QVERIFY(f.Label1.visible());
}

void ConvTest::arrowTakesSpaceAndEnterButTheBoxDoesNot()
{
    fakes::Session s;
    openAlone();
    FrmConv& f = FrmConv::get();
    drive::type(f, QStringLiteral("1"));
    // The arrow is not the default button.
    drive::key(f, Qt::Key_Return);
    QCOMPARE(f.LblKm.caption(), QString());
    QVERIFY(!f.Label1.visible());
    // Tab skips the result label and reaches the arrow.
    drive::key(f, Qt::Key_Tab);
    QCOMPARE(drive::focused(f), &f.Command1);
    drive::key(f, Qt::Key_Space);
    QCOMPARE(f.LblKm.caption(), QStringLiteral("9467280000000"));
    QVERIFY(f.Label1.visible());
    drive::run([&] { f.TxtAL.setText(QStringLiteral("2")); });
    drive::key(f, Qt::Key_Return);
    QCOMPARE(f.LblKm.caption(), QStringLiteral("18934560000000"));
}

void ConvTest::retourReturnsToAFreshMainWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseElsewhere");
    QTest::newRow("left, released on the button") << int(Qt::LeftButton) << false;
    QTest::newRow("right, released on the button") << int(Qt::RightButton) << false;
    QTest::newRow("left, released elsewhere") << int(Qt::LeftButton) << true;
    QTest::newRow("right, released elsewhere") << int(Qt::RightButton) << true;
}

void ConvTest::retourReturnsToAFreshMainWindow()
{
    QFETCH(int, button);
    QFETCH(bool, releaseElsewhere);
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmConv& f = FrmConv::get();
    const auto b = Qt::MouseButton(button);
    const int soundsBefore = int(s.machine.sound->played.size());

    drive::press(f.Image2, b);
    // The pressed twin shows while the button is held.
    QVERIFY(f.Image3.visible());
    QVERIFY(!f.Image2.visible());
    QVERIFY(f.isLoaded());
    if (releaseElsewhere)
        drive::releaseAt(f, 600, 600, b);
    else
        drive::release(f.Image2, b);

    QVERIFY(!f.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    // The main window loaded afresh: its start-up sound plays again.
    QCOMPARE(s.machine.sound->played.size(), soundsBefore + 1);
    QCOMPARE(s.machine.sound->played.back(), QStringLiteral("Vexlum.wav"));
    QVERIFY(!s.ended());
}

void ConvTest::reopeningStartsOverFromTheStoredState()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmConv& f = FrmConv::get();
    QVERIFY(convert(QStringLiteral("105")));
    drive::click(f.Image2);
    QVERIFY(!f.isLoaded());
    QVERIFY(openFromTheMenu());
    QCOMPARE(f.TxtAL.text(), QString());
    QCOMPARE(f.LblKm.caption(), QString());
    QVERIFY(!f.Label1.visible());
    QVERIFY(f.Image2.visible());
    QVERIFY(f.Image3.visible());   // behind Image2, as stored
}

void ConvTest::titleBarCloseEndsTheProgram()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmConv::get().window()->close();
    QVERIFY(!FrmConv::get().isLoaded());
    QVERIFY(!Form1::get().isLoaded());
    QVERIFY(s.ended());
}

// A number of light-years whose kilometres, or which itself, lies beyond the
// largest double: no figure, a beep, and the next conversion works again.
void ConvTest::overflowShowsNoFigureAndKeepsTheWindowUsable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("km");
    QTest::addColumn<int>("beeps");
    QTest::newRow("1E+295 still fits")
        << QStringLiteral("1") + QString(295, QLatin1Char('0')) << fakes::shown("9,46728E+307") << 0;
    QTest::newRow("2E+295 overflows") << QStringLiteral("2") + QString(295, QLatin1Char('0')) << QString() << 1;
    QTest::newRow("minus 2E+295 overflows")
        << QStringLiteral("-2") + QString(295, QLatin1Char('0')) << QString() << 1;
    QTest::newRow("1E+400 is beyond any double")
        << QStringLiteral("1") + QString(400, QLatin1Char('0')) << QString() << 1;
}

void ConvTest::overflowShowsNoFigureAndKeepsTheWindowUsable()
{
    QFETCH(QString, typed);
    QFETCH(QString, km);
    QFETCH(int, beeps);
    fakes::Session s;
    openAlone();
    FrmConv& f = FrmConv::get();
    QVERIFY(convert(QStringLiteral("1")));
    QVERIFY(convert(typed));
    QCOMPARE(f.LblKm.caption(), km);
    QCOMPARE(s.machine.sound->beeps, beeps);
    QVERIFY(f.Label1.visible());
    QVERIFY(s.machine.messages->shown.empty());
    QVERIFY(!s.ended());
    QVERIFY(convert(QStringLiteral("1")));
    QCOMPARE(f.LblKm.caption(), QStringLiteral("9467280000000"));
}

void ConvTest::definitionAsStored()
{
    fakes::Session s;
    openAlone();
    FrmConv& f = FrmConv::get();
    QWidget* w = f.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Conversion sidérale"));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(f.scaleWidth(), 5595.0f);
    QCOMPARE(f.scaleHeight(), 3525.0f);
    QCOMPARE(f.Command1.caption(), QString(QChar(0xF0)));
    QCOMPARE(f.Label4.caption(), QStringLiteral("           '     '     '     '     '"));
    QCOMPARE(f.Label3.caption(), QStringLiteral("Equivalence en             kilomètres..."));
    QCOMPARE(f.Label2.caption(), QStringLiteral("Nombre d'années        lumière..."));
    QCOMPARE(f.Label5.caption(), QStringLiteral("Kilomètres"));
    QVERIFY(f.Label1.caption().startsWith(QStringLiteral("     Cette petite experience montre la rapidité")));
    QVERIFY(f.Label1.caption().endsWith(QStringLiteral("est à 5 années lumière de nous !...")));
    // Every picture is drawn at the size its place asks for.
    for (rt::Image* img : {&f.Image1, &f.Image2, &f.Image3}) {
        const QImage pic = img->picture()->image();
        QVERIFY2(!pic.isNull(), qPrintable(img->name()));
        QCOMPARE(pic.width(), rt::toPx(img->width()));
        QCOMPARE(pic.height(), rt::toPx(img->height()));
    }
    QCOMPARE(f.Image1.picture()->image().size(), QSize(373, 235));
}

QTEST_MAIN(ConvTest)
#include "tst_conv.moc"
