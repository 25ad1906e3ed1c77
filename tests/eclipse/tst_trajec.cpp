#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "eclipse/frmVoir.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QTest>

namespace {

// The main window, then the map from its menu: the usual way in.
[[nodiscard]] bool openFromMain()
{
    drive::run([] { Form1::get().Show(); });
    HELPER_VERIFY(form1test::choose(Form1::get().gh));
    HELPER_VERIFY(FrmTrajec::get().visibleNow());
    return true;
}

// What the preview's "Retour" does to the map, through the window-level API only.
void previewReturns()
{
    drive::run([] {
        FrmTrajec::get().setEnabled(true);
        frmSoleil::get().Unload();
    });
}

struct Place {
    float left, top;
};

// The button row as stored: each button in its place, the pressed looks behind.
[[nodiscard]] bool checkRowAsStored(FrmTrajec& m)
{
    const std::pair<rt::Image*, Place> row[] = {
        {&m.Image6, {7320, 5880}}, {&m.Image4, {8040, 5880}}, {&m.Image3, {8760, 5880}},
        {&m.Image5, {8040, 5880}}, {&m.Image7, {7320, 5880}},
    };
    for (const auto& [image, place] : row) {
        HELPER_VERIFY2(image->visible(), qPrintable(image->name()));
        HELPER_COMPARE(image->left(), place.left);
        HELPER_COMPARE(image->top(), place.top);
    }
    return true;
}

} // namespace

class TrajecTest : public QObject {
    Q_OBJECT
private slots:
    void opensOverTheMainWindowAsDefined();
    void notesKeepTheirLeadingBlanks();
    void retourNudgesThenClosesWherever_data();
    void retourNudgesThenClosesWherever();
    void pressedLookLastsWhileTheButtonIsDown_data();
    void pressedLookLastsWhileTheButtonIsDown();
    void previewLocksTheMapUntilItsReturn();
    void safeViewingLeavesTheMapUsableAndStaysSingle();
    void showingADisabledMapKeepsItDisabled();
    void reEnablingAnUnloadedMapLoadsItQuietly();
    void retourLeavesTheAdviceAndEndsOnlyWhenNothingRemains();
    void closeBoxActsOnlyWhileEnabled();
    void everyOpeningStartsFromTheDefinition_data();
    void everyOpeningStartsFromTheDefinition();
};

void TrajecTest::opensOverTheMainWindowAsDefined()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    QCOMPARE(m.caption(), QStringLiteral("Trajectoire de l'éclipse du 11/08/1999"));
    QCOMPARE(m.scaleWidth(), 9345.0f);
    QCOMPARE(m.scaleHeight(), 6555.0f);
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(m.enabledNow());
    // A tool window: no taskbar button, no maximise or minimise box.
    const Qt::WindowFlags flags = m.window()->windowFlags();
    QVERIFY(flags & Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(checkRowAsStored(m));
    QCOMPARE(m.Image6.toolTip(), QStringLiteral("Regarder sans risque les éclipses"));
    QCOMPARE(m.Image4.toolTip(), QStringLiteral("Aperçu de l'éclipse"));
    QCOMPARE(m.Image3.toolTip(), QStringLiteral("Retour"));
    // Every picture is drawn, at its own size.
    const std::pair<rt::Image*, QSize> pictures[] = {
        {&m.Image1, {623, 236}}, {&m.Image2, {219, 198}}, {&m.Image3, {36, 36}}, {&m.Image4, {36, 36}},
        {&m.Image5, {36, 36}},   {&m.Image6, {36, 36}},   {&m.Image7, {36, 36}},
    };
    for (const auto& [image, size] : pictures)
        QCOMPARE(image->picture()->image().size(), size);
    QVERIFY(m.Image4.picture()->image() != m.Image5.picture()->image());
    QVERIFY(m.Image6.picture()->image() != m.Image7.picture()->image());
    // Nothing else came up, nothing sounded but the main window's chime.
    QVERIFY(!frmVoir::get().isLoaded());
    QVERIFY(!frmSoleil::get().isLoaded());
    QCOMPARE(s.machine.sound->played, QStringList{"Vexlum.wav"});
}

void TrajecTest::notesKeepTheirLeadingBlanks()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    struct Note {
        rt::Label* label;
        int blanks;
        const char* start;
        const char* end;
    };
    const Note notes[] = {
        {&m.Label1, 10, "Le 11 août 1999, la zone d'ombre totale de la Lune atteindra l'Europe de 11h12 à 11h42 ( heure",
         "Metz, Reims, Nancy et Strasbourg seront plongées dans le noir pendant 2min 23s."},
        {&m.Label2, 10, "Vous pouvez avoir une prévision de ce que vous allez observer",
         "(Nantes et Dijon pour le Sud, Lille pour le Nord), par les deux dessins du soleil."},
        {&m.Label3, 9, "Attention, ce phénomène est une occasion très rare,",
         "visible en France se déroulera le 03/09/2081 !"},
        {&m.Label4, 0, "ATTENTION : Les heures indiquée sur cette page sont les heures TEC",
         "il faudra ajouter une heures pour avoir l'heure locale correcte (heure d'été en France)."},
        {&m.Label5, 0, "Ex: à Strasbourg, l'éclipse aura lieu (a nos montres) à 12h30.",
         "Ex: à Strasbourg, l'éclipse aura lieu (a nos montres) à 12h30."},
    };
    for (const Note& n : notes) {
        const QString text = n.label->caption();
        const QByteArray what = n.label->name().toUtf8();
        QVERIFY2(text.startsWith(QString(n.blanks, QLatin1Char(' ')) + QString::fromUtf8(n.start)), what);
        QVERIFY2(text.endsWith(QString::fromUtf8(n.end)), what);
        QCOMPARE(n.label->foreColor(), 0x00FFFFFFu);
        QVERIFY2(n.label->stored().transparent, what);
    }
}

void TrajecTest::retourNudgesThenClosesWherever_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("offThePicture");   // the pointer left the picture before the release
    QTest::newRow("left, released on it") << int(Qt::LeftButton) << false;
    QTest::newRow("left, released on the map") << int(Qt::LeftButton) << true;
    QTest::newRow("right, released on it") << int(Qt::RightButton) << false;
    QTest::newRow("middle, released beside it") << int(Qt::MiddleButton) << true;
}

void TrajecTest::retourNudgesThenClosesWherever()
{
    QFETCH(int, button);
    QFETCH(bool, offThePicture);
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    drive::press(m.Image3, Qt::MouseButton(button));
    QCOMPARE(m.Image3.left(), 8810.0f);
    QCOMPARE(m.Image3.top(), 5930.0f);
    QVERIFY(m.visibleNow());
    if (offThePicture)
        drive::releaseAt(m, 2000, 1500, Qt::MouseButton(button));
    else
        drive::release(m.Image3, Qt::MouseButton(button));
    QVERIFY(!m.isLoaded());
    // The window under the map stays, untouched: no new load, no second chime.
    QVERIFY(Form1::get().visibleNow());
    QCOMPARE(s.machine.sound->played, QStringList{"Vexlum.wav"});
    QVERIFY(!frmVoir::get().isLoaded() && !frmSoleil::get().isLoaded());
    QVERIFY(!s.ended());
    // The picture went back before the window closed: a new opening finds it in place.
    QVERIFY(form1test::choose(Form1::get().gh));
    QCOMPARE(m.Image3.left(), 8760.0f);
    QCOMPARE(m.Image3.top(), 5880.0f);
}

void TrajecTest::pressedLookLastsWhileTheButtonIsDown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<int>("mouse");
    QTest::newRow("safe viewing") << "Image6" << "Image7" << int(Qt::LeftButton);
    QTest::newRow("safe viewing, right button") << "Image6" << "Image7" << int(Qt::RightButton);
    QTest::newRow("preview") << "Image4" << "Image5" << int(Qt::LeftButton);
    QTest::newRow("preview, middle button") << "Image4" << "Image5" << int(Qt::MiddleButton);
}

void TrajecTest::pressedLookLastsWhileTheButtonIsDown()
{
    QFETCH(QString, button);
    QFETCH(QString, twin);
    QFETCH(int, mouse);
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    auto* b = static_cast<rt::Image*>(m.control(button));
    auto* t = static_cast<rt::Image*>(m.control(twin));
    QVERIFY(b && t);
    drive::press(*b, Qt::MouseButton(mouse));
    QVERIFY(t->visible());
    QVERIFY(!b->visible());
    // Nothing opens on the press.
    QVERIFY(!frmVoir::get().isLoaded() && !frmSoleil::get().isLoaded());
    // Released away from the picture: the picture that took the press takes the release.
    drive::releaseAt(m, 1000, 1000, Qt::MouseButton(mouse));
    QVERIFY(b->visible());
    QVERIFY(!t->visible());
    const bool preview = button == QLatin1String("Image4");
    QCOMPARE(frmSoleil::get().visibleNow(), preview);
    QCOMPARE(frmVoir::get().visibleNow(), !preview);
    QCOMPARE(m.enabledNow(), !preview);   // only the preview locks the map
    QVERIFY(m.visibleNow());
    // The twin is hidden again, not gone: its next press shows it once more.
    QCOMPARE(t->left(), b->left());
    QCOMPARE(t->top(), b->top());
}

void TrajecTest::previewLocksTheMapUntilItsReturn()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    drive::click(m.Image4);
    QVERIFY(frmSoleil::get().visibleNow());
    QVERIFY(!m.enabledNow());
    // Deaf to every button while the preview is up.
    drive::activate(m);
    drive::click(m.Image6);
    drive::click(m.Image3);
    drive::press(m.Image4);
    QVERIFY(m.Image4.visible() && !m.Image5.visible());   // no pressed look either
    drive::release(m.Image4);
    QVERIFY(m.visibleNow());
    QVERIFY(!frmVoir::get().isLoaded());
    QCOMPARE(m.Image3.left(), 8760.0f);

    previewReturns();
    QVERIFY(m.enabledNow());
    QVERIFY(!frmSoleil::get().isLoaded());
    QApplication::processEvents();
    drive::activate(m);
    drive::click(m.Image6);
    QVERIFY(frmVoir::get().visibleNow());
    drive::click(m.Image4);
    QVERIFY(frmSoleil::get().visibleNow());
    QVERIFY(!m.enabledNow());
    previewReturns();
    drive::activate(m);
    drive::click(m.Image3);
    QVERIFY(!m.isLoaded());
    QVERIFY(!s.ended());
}

void TrajecTest::safeViewingLeavesTheMapUsableAndStaysSingle()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    int adviceLoads = 0;
    frmVoir::get().Load = [&] { ++adviceLoads; };
    QWidget* adviceWindow = nullptr;
    for (int i = 1; i <= 3; ++i) {
        drive::activate(m);
        drive::click(m.Image6);
        QVERIFY(frmVoir::get().visibleNow());
        QVERIFY(m.enabledNow());
        // The same window each time, brought forward, never a second one.
        QCOMPARE(adviceLoads, 1);
        if (!adviceWindow)
            adviceWindow = frmVoir::get().window();
        QCOMPARE(static_cast<QWidget*>(frmVoir::get().window()), adviceWindow);
    }
    // And the map's other buttons still act with the advice open.
    drive::activate(m);
    drive::click(m.Image4);
    QVERIFY(frmSoleil::get().visibleNow());
    QVERIFY(frmVoir::get().visibleNow());
}

void TrajecTest::showingADisabledMapKeepsItDisabled()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    drive::click(m.Image4);
    QVERIFY(!m.enabledNow());
    int loads = 0;
    m.Load = [&] { ++loads; };
    // The countdown's thumbnail, or the main window's menu, shows it again.
    drive::run([] { FrmTrajec::get().Show(); });
    QVERIFY(m.visibleNow());
    QVERIFY(!m.enabledNow());
    QCOMPARE(loads, 0);
    // A hidden map comes back the same way.
    drive::run([] { FrmTrajec::get().Hide(); });
    drive::run([] { FrmTrajec::get().Show(); });
    QVERIFY(m.visibleNow());
    QVERIFY(!m.enabledNow());
    QCOMPARE(loads, 0);
}

void TrajecTest::reEnablingAnUnloadedMapLoadsItQuietly()
{
    // The preview opened from the menu re-enables a map nobody opened.
    {
        fakes::Session s;
        drive::run([] { Form1::get().Show(); });
        previewReturns();
        QVERIFY(!FrmTrajec::get().visibleNow());
        QVERIFY(!s.ended());
        QVERIFY(form1test::choose(Form1::get().gh));
        FrmTrajec& m = FrmTrajec::get();
        QVERIFY(m.visibleNow());
        QVERIFY(m.enabledNow());
        QVERIFY(checkRowAsStored(m));
    }
    // A map loaded that way, and never shown, keeps no program alive.
    {
        fakes::Session s;
        drive::run([] { FrmTrajec::get().setEnabled(true); });
        QVERIFY(s.ended());
    }
}

void TrajecTest::retourLeavesTheAdviceAndEndsOnlyWhenNothingRemains()
{
    // Opened from the main window: the main window and the advice remain.
    {
        fakes::Session s;
        QVERIFY(openFromMain());
        FrmTrajec& m = FrmTrajec::get();
        drive::click(m.Image6);
        drive::activate(m);
        drive::click(m.Image3);
        QVERIFY(!m.isLoaded());
        QVERIFY(frmVoir::get().visibleNow());
        QVERIFY(Form1::get().visibleNow());
        QVERIFY(!s.ended());
    }
    // The map alone on screen (the window under it went): its way back ends the program,
    // unless the advice is still open.
    for (bool adviceOpen : {false, true}) {
        fakes::Session s;
        QVERIFY(openFromMain());
        FrmTrajec& m = FrmTrajec::get();
        if (adviceOpen)
            drive::click(m.Image6);
        Form1::get().window()->close();
        QVERIFY(!Form1::get().isLoaded());
        QVERIFY(!s.ended());
        drive::activate(m);
        drive::click(m.Image3);
        QVERIFY(!m.isLoaded());
        QCOMPARE(s.ended(), !adviceOpen);
    }
}

void TrajecTest::closeBoxActsOnlyWhileEnabled()
{
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    drive::click(m.Image4);
    m.window()->close();
    QVERIFY(m.visibleNow());   // locked: the close box takes no input either
    previewReturns();
    m.window()->close();
    QVERIFY(!m.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

void TrajecTest::everyOpeningStartsFromTheDefinition_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("safe viewing") << "Image6";
    QTest::newRow("preview") << "Image4";
    QTest::newRow("retour") << "Image3";
}

void TrajecTest::everyOpeningStartsFromTheDefinition()
{
    QFETCH(QString, button);
    fakes::Session s;
    QVERIFY(openFromMain());
    FrmTrajec& m = FrmTrajec::get();
    // Left mid-press by the close box: the pressed look and the nudge are forgotten.
    drive::press(*m.control(button));
    QVERIFY(m.Image3.left() != 8760.0f || !m.Image4.visible() || !m.Image6.visible());
    m.window()->close();
    QVERIFY(!m.isLoaded());
    QVERIFY(!frmSoleil::get().isLoaded() && !frmVoir::get().isLoaded());
    QVERIFY(form1test::choose(Form1::get().gh));
    QVERIFY(checkRowAsStored(m));
    QVERIFY(m.enabledNow());
    drive::releaseAt(m, 1000, 1000);
    QVERIFY(m.visibleNow());
}

QTEST_MAIN(TrajecTest)
#include "tst_trajec.moc"
