/*
 * Drives the countdown window's two picture buttons with fake mouse presses and releases inside a
 * fake session, and checks the window's stored definition. A press on either button swaps its
 * picture for a pressed twin; the release then either unloads the countdown and shows Form1, or
 * opens FrmTrajec beside a countdown that keeps counting. Each test builds its own fakes::Session
 * before anything is shown, and sets the fake clock by hand, so the load and each manual timer
 * tick write fixed, predictable labels.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmRebours.h"
#include "eclipse/FrmTrajec.h"
#include "runtime/convert.h"
#include "shell/Form1.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>

// The countdown's two picture buttons, the way back to the main window and
// the map beside it, and the window as it is defined.

namespace {

// The window is shown through drive::run, after the test's fakes::Session exists, so its load
// reads that session's fake clock.
void open() { drive::run([] { FrmRebours::get().Show(); }); }

// Where the release lands: on the picture itself or on the bare background,
// far from it (the picture that took the press takes the release).
enum class ReleaseOn { Picture, Background };

// Used for the second press on the map button, so it repeats the first press's button and release
// place exactly.
void pressAndRelease(rt::Image& picture, Qt::MouseButton b, ReleaseOn where)
{
    // The press alone already swaps in the pressed twin; only the release acts.
    drive::press(picture, b);
    if (where == ReleaseOn::Picture)
        drive::release(picture, b);
    else
        drive::releaseAt(picture.form(), 300, 3300, b);
}

} // namespace

// Registered so ReleaseOn can serve as a QTest data column.
Q_DECLARE_METATYPE(ReleaseOn)

class ReboursButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void definedAsStored();
    void picturesFitTheirPlaces_data();
    void picturesFitTheirPlaces();
    void returnPictureGoesBackToTheMainWindow_data();
    void returnPictureGoesBackToTheMainWindow();
    void mainWindowHandsOverAndIsRebuiltOnReturn();
    void mapOpensBesideTheCountingWindow_data();
    void mapOpensBesideTheCountingWindow();
    void returnLeavesAnOpenMapOnScreen();
};

void ReboursButtonsTest::definedAsStored()
{
    fakes::Session s;
    open();
    FrmRebours& w = FrmRebours::get();
    QCOMPARE(w.caption(), QStringLiteral("Compte à rebours"));
    QCOMPARE(w.def().border, rt::Border::FixedSingle);
    QVERIFY(!w.def().controlBox);
    QVERIFY(!w.def().icon);
    QCOMPARE(w.scaleWidth(), 5910.0f);
    QCOMPARE(w.scaleHeight(), 3615.0f);
    QCOMPARE(w.def().backColor, 0x00800000u);
    const rt::Picture ground = rt::loadPicture(w.def().picture);
    QCOMPARE(ground->image().size(), QSize(2, 2));
    QCOMPARE(ground->image().pixelColor(1, 1), QColor(0, 0, 128));

    // The offstage button and labels, and the twins waiting behind their buttons.
    QVERIFY(!w.Command1.visible());
    // A left edge at or past the scale width puts the control wholly outside the client area.
    QVERIFY(w.Command1.left() >= w.scaleWidth());
    QVERIFY(!w.Label3.visible() && w.Label3.left() >= w.scaleWidth());
    QVERIFY(!w.Label5.visible() && w.Label5.left() >= w.scaleWidth());
    QVERIFY(w.Image7.visible() && w.Image8.visible());
    QCOMPARE(w.Image2.toolTip(), QStringLiteral("Trajectoire de l'éclipse"));
    QCOMPARE(w.Image1.toolTip(), QStringLiteral("Retour"));
    // Controls are located by pointer in the form's control list; a control not found gets the
    // list's size as its index, which makes the ordering checks fail.
    const auto& order = w.controls();
    const auto at = [&](const rt::Control& c) { return std::find(order.begin(), order.end(), &c) - order.begin(); };
    QVERIFY(at(w.Image2) < at(w.Image7));
    QVERIFY(at(w.Image1) < at(w.Image8));
    QCOMPARE(w.Label6.caption(), QStringLiteral("Nous sommes le"));
    QCOMPARE(w.Label7.caption(), QStringLiteral(", il est"));
    // Label4 and Label8 are read through stored(), the definition's values, because the load
    // overwrites their live captions with the count.
    QCOMPARE(w.Label4.stored().caption, QStringLiteral("999999999"));
    QCOMPARE(w.Label8.stored().caption, QStringLiteral("secondes"));
}

// Every picture is shown at its own size: 15 twips a pixel.
void ReboursButtonsTest::picturesFitTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("Image6 Sun") << "Image6" << QSize(31, 180);
    QTest::newRow("Image5 Earth") << "Image5" << QSize(120, 122);
    QTest::newRow("Image4 Moon") << "Image4" << QSize(135, 59);
    QTest::newRow("Image3 banner") << "Image3" << QSize(297, 76);
    QTest::newRow("Image2 map") << "Image2" << QSize(55, 36);
    QTest::newRow("Image7 map pressed") << "Image7" << QSize(55, 36);
    QTest::newRow("Image1 return") << "Image1" << QSize(36, 36);
    QTest::newRow("Image8 return pressed") << "Image8" << QSize(36, 36);
}

void ReboursButtonsTest::picturesFitTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QSize, pixels);
    fakes::Session s;
    open();
    // Looked up by name; a control that is not an rt::Image gives null here and the next check
    // fails.
    auto* image = dynamic_cast<rt::Image*>(FrmRebours::get().control(control));
    QVERIFY(image);
    const QImage picture = image->picture()->image();
    QCOMPARE(picture.size(), pixels);
    // Bitmaps: opaque to the last pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(qAlpha(picture.pixel(x, y)), 255);
    // Sizes are in twips, 15 to a pixel: the 55x36 map picture must sit in a control of 825x540.
    QCOMPARE(QSize(int(image->width()), int(image->height())), pixels * 15);
}

// Any mouse button; the release acts wherever the pointer then is.
void ReboursButtonsTest::returnPictureGoesBackToTheMainWindow_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<ReleaseOn>("where");
    QTest::newRow("left") << Qt::LeftButton << ReleaseOn::Picture;
    QTest::newRow("right") << Qt::RightButton << ReleaseOn::Picture;
    QTest::newRow("middle") << Qt::MiddleButton << ReleaseOn::Picture;
    QTest::newRow("left, released on the background") << Qt::LeftButton << ReleaseOn::Background;
}

void ReboursButtonsTest::returnPictureGoesBackToTheMainWindow()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(ReleaseOn, where);
    fakes::Session s;
    open();
    FrmRebours& w = FrmRebours::get();

    // Pressing alone swaps the return picture for its pressed twin and leaves the countdown
    // loaded.
    drive::press(w.Image1, button);
    QVERIFY(w.Image8.visible());
    QVERIFY(!w.Image1.visible());
    QVERIFY(w.isLoaded());

    // A release on the background still reaches Image1, the picture that took the press.
    if (where == ReleaseOn::Picture)
        drive::release(w.Image1, button);
    else
        drive::releaseAt(w, 300, 3300, button);
    // The release unloads the countdown, stops its timer and shows the main window, while the
    // session goes on.
    QVERIFY(!w.isLoaded());
    QVERIFY(!w.Timer1.running());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

// Through the main window's own menu: the main window leaves, and on return
// its load runs again (its start-up sound plays anew).
void ReboursButtonsTest::mainWindowHandsOverAndIsRebuiltOnReturn()
{
    fakes::Session s;
    // 12:29:00 on the eclipse day is 60 seconds before 12:30:00, so the countdown's load writes 60
    // into Label4.
    s.machine.clock->time = QDateTime(QDate(1999, 8, 11), QTime(12, 29, 0));
    drive::run([] { Form1::get().Show(); });
    const qsizetype soundsBefore = s.machine.sound->played.size();
    // Ctrl+R on the main window opens the countdown and unloads the main window.
    drive::key(Form1::get(), Qt::Key_R, Qt::ControlModifier);
    FrmRebours& w = FrmRebours::get();
    QVERIFY(w.visibleNow());
    QVERIFY(!Form1::get().isLoaded());
    QCOMPARE(w.Label4.caption(), QStringLiteral("60"));

    drive::click(w.Image1);
    QVERIFY(!w.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    // Exactly one more played sound shows that Form1's load ran again on return.
    QCOMPARE(s.machine.sound->played.size(), soundsBefore + 1);
    QVERIFY(!s.ended());
}

// The map comes up beside the countdown, which keeps counting; a second
// press while the map is open leaves one map on screen.
void ReboursButtonsTest::mapOpensBesideTheCountingWindow_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<ReleaseOn>("where");
    QTest::newRow("left") << Qt::LeftButton << ReleaseOn::Picture;
    QTest::newRow("right") << Qt::RightButton << ReleaseOn::Picture;
    QTest::newRow("left, released on the background") << Qt::LeftButton << ReleaseOn::Background;
}

void ReboursButtonsTest::mapOpensBesideTheCountingWindow()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(ReleaseOn, where);
    fakes::Session s;
    // Noon on the eclipse day is 1800 seconds before the instant; after the clock moves to
    // 12:10:00 a tick leaves 1200.
    s.machine.clock->time = QDateTime(QDate(1999, 8, 11), QTime(12, 0, 0));
    open();
    FrmRebours& w = FrmRebours::get();

    drive::press(w.Image2, button);
    QVERIFY(w.Image7.visible());
    QVERIFY(!w.Image2.visible());
    // The map is not even loaded until the release.
    QVERIFY(!FrmTrajec::get().isLoaded());
    if (where == ReleaseOn::Picture)
        drive::release(w.Image2, button);
    else
        drive::releaseAt(w, 300, 3300, button);
    QVERIFY(FrmTrajec::get().visibleNow());
    QVERIFY(w.visibleNow());
    QVERIFY(w.Image2.visible());
    QVERIFY(!w.Image7.visible());

    // A tick with the map open still updates the countdown, so the map does not stop its timer.
    s.machine.clock->time = QDateTime(QDate(1999, 8, 11), QTime(12, 10, 0));
    w.Timer1.tick();
    QCOMPARE(w.Label4.caption(), QStringLiteral("1200"));

    pressAndRelease(w.Image2, button, where);
    QVERIFY(FrmTrajec::get().visibleNow());
    QVERIFY(w.visibleNow());
    // 12:31:30 is past the 71 seconds that follow the instant, so the tick gives the finished
    // state.
    s.machine.clock->time = QDateTime(QDate(1999, 8, 11), QTime(12, 31, 30));
    w.Timer1.tick();
    QCOMPARE(w.Label4.caption(), QStringLiteral("Eclipse"));
    QCOMPARE(w.Label8.caption(), QStringLiteral("terminée"));
    QVERIFY(!s.ended());
}

// A map opened from the countdown outlives the countdown's return to the main window.
void ReboursButtonsTest::returnLeavesAnOpenMapOnScreen()
{
    fakes::Session s;
    open();
    FrmRebours& w = FrmRebours::get();
    drive::click(w.Image2);
    QVERIFY(FrmTrajec::get().visibleNow());
    drive::click(w.Image1);
    QVERIFY(!w.isLoaded());
    QVERIFY(FrmTrajec::get().visibleNow());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

QTEST_MAIN(ReboursButtonsTest)
#include "tst_rebours_buttons.moc"
