#define QTEST_QPA_MOUSE_HANDLING
#include "fixture_forms.h"
#include "runtime/view.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void readingAControlLoadsHidden();
    void unloadKeepsVariablesAndResetsControls();
    void releaseGoesToThePressedControlEvenWhenHidden();
    void aSecondButtonGoesWhereTheFirstWasPressed();
    void windowMouseMoveOnlyOverBareBackground();
    void focusOpensOnLowestTabIndexAndTabFollowsIt();
    void defaultAndCancelButtons();
    void valueTrueClicksInsideTheWriteAlsoWhenHidden();
    void keyPressMayReplaceTheCharacter();
    void accessKeysAndMenuShortcuts();
    void disabledWindowTakesNoInput();
    void aDisabledWindowOpensNoMenuAndTrapsNone();
    void timersRetimeInsideATickAndNeverInterrupt();
    void programEndRules();
    void endStopsAtOnce();
    void picturesAreSharedHandles();
    void geometryKeepsTwipsExactly();
};

void FormsTest::readingAControlLoadsHidden()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    QVERIFY(!f.isLoaded());
    QCOMPARE(f.Label1.caption(), QStringLiteral("Label1"));
    QVERIFY(f.isLoaded());
    QVERIFY(!f.visibleNow());
    QCOMPARE(f.loads, 1);
    f.Show();
    QCOMPARE(f.loads, 1);   // a loaded window comes up unchanged
    QVERIFY(f.visibleNow());
}

void FormsTest::unloadKeepsVariablesAndResetsControls()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    f.Label1.setCaption(QStringLiteral("changé"));
    f.Image1.setLeft(-10000);
    f.ticks = 7;
    drive::run([&] {
        f.Unload();
        FrmOther::get().Show();
    });
    QVERIFY(!f.isLoaded());
    QCOMPARE(f.ticks, 7);
    QCOMPARE(f.Label1.caption(), QStringLiteral("Label1"));
    QCOMPARE(f.Image1.left(), 120.0f);
    QCOMPARE(f.loads, 2);
    QCOMPARE(f.ticks, 7);
}

void FormsTest::releaseGoesToThePressedControlEvenWhenHidden()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    drive::press(f.Image1, Qt::RightButton);
    QVERIFY(!f.Image1.visible());
    drive::releaseAt(f, 4400, 2300, Qt::RightButton);
    QCOMPARE(f.log, (QStringList{"Image1 down 2", "Image1 up 2"}));
}

// Held left on one picture, then a right click on another: the right press
// must not reach a control that its release will never reach (a pressed twin
// would stay pressed for good).
void FormsTest::aSecondButtonGoesWhereTheFirstWasPressed()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    f.Image2.MouseDown = [&](int b, int, float, float) { f.log << QStringLiteral("Image2 down %1").arg(b); };
    f.Image2.MouseUp = [&](int b, int, float, float) { f.log << QStringLiteral("Image2 up %1").arg(b); };
    drive::press(f.Image2, Qt::LeftButton);
    drive::press(f.Image1, Qt::RightButton);
    drive::release(f.Image1, Qt::RightButton);
    drive::release(f.Image2, Qt::LeftButton);
    QVERIFY(f.Image1.visible());
    QCOMPARE(f.log, (QStringList{"Image2 down 1", "Image2 down 2", "Image2 up 2", "Image2 up 1"}));
}

void FormsTest::windowMouseMoveOnlyOverBareBackground()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    drive::moveOver(f.Label1);
    QCOMPARE(f.moves, QStringList{"Label1 move"});
    f.moves.clear();
    drive::moveOver(f.Shape1);   // shapes take no mouse: that is background
    QCOMPARE(f.moves, QStringList{"Form move 1560 1320"});
    f.moves.clear();
    drive::moveAt(f, 2250, 1800);
    QCOMPARE(f.moves, QStringList{"Form move 2250 1800"});
}

void FormsTest::focusOpensOnLowestTabIndexAndTabFollowsIt()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    // The hidden button has tab index 0 but cannot take the focus.
    QCOMPARE(drive::focused(f), &f.Text1);
    drive::key(f, Qt::Key_Tab);
    QCOMPARE(drive::focused(f), &f.CmdOK);
    drive::key(f, Qt::Key_Tab);
    QCOMPARE(drive::focused(f), &f.CmdCancel);
}

void FormsTest::defaultAndCancelButtons()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    drive::key(f, Qt::Key_Return);           // focus in the text box: the default button
    drive::key(f, Qt::Key_Escape);
    f.CmdCancel.setFocus();
    drive::key(f, Qt::Key_Return);           // a focused button takes Enter itself
    drive::key(f, Qt::Key_Space);
    QCOMPARE(f.log, (QStringList{"OK", "Cancel", "Cancel", "Cancel"}));
}

void FormsTest::valueTrueClicksInsideTheWriteAlsoWhenHidden()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] {
        f.Show();
        f.CmdHidden.setValue(true);
        f.log << "after";
    });
    QCOMPARE(f.log, (QStringList{"Hidden", "after"}));
}

void FormsTest::keyPressMayReplaceTheCharacter()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    drive::typeInto(f.Text1, QStringLiteral("1.5é"));
    QCOMPARE(f.Text1.text(), QStringLiteral("1,5é"));
}

void FormsTest::accessKeysAndMenuShortcuts()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    f.Text1.setFocus();
    drive::key(f, Qt::Key_O, Qt::AltModifier);
    // A focused text box would take Ctrl+A for itself; the menu has it first.
    drive::key(f, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.log, (QStringList{"OK", "Aller"}));
}

void FormsTest::disabledWindowTakesNoInput()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] {
        f.Show();
        f.setEnabled(false);
    });
    drive::click(f.CmdOK);
    drive::key(f, Qt::Key_Return);
    drive::key(f, Qt::Key_A, Qt::ControlModifier);
    drive::press(f.Image1);
    QVERIFY(f.log.isEmpty());
    f.setEnabled(true);
    drive::click(f.CmdOK);
    QCOMPARE(f.log, QStringList{"OK"});
}

// A context menu would take all the program's input; on a disabled window
// the menu could not even be closed again and the program froze.
void FormsTest::aDisabledWindowOpensNoMenuAndTrapsNone()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] {
        f.Show();
        f.setEnabled(false);
    });
    drive::press(f.Text1, Qt::RightButton);
    drive::release(f.Text1, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // A menu that was open before the window was disabled still closes.
    f.setEnabled(true);
    drive::press(f.Text1, Qt::RightButton);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    f.setEnabled(false);
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void FormsTest::timersRetimeInsideATickAndNeverInterrupt()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    f.Timer1.tick();                         // not loaded: no tick, no load
    QVERIFY(!f.isLoaded());
    drive::run([&] { f.Show(); });
    f.Timer1.tick();
    QCOMPARE(f.Timer1.interval(), 500);
    drive::run([&] { f.Timer1.tick(); });   // inside a procedure: dropped
    QCOMPARE(f.ticks, 1);
    f.Timer1.setEnabled(false);
    f.Timer1.tick();
    QCOMPARE(f.ticks, 1);
    f.Timer1.setEnabled(true);
    drive::run([&] { f.Unload(); FrmOther::get().Show(); });
    f.Timer1.tick();                         // stopped at unload
    QCOMPARE(f.ticks, 1);
}

void FormsTest::programEndRules()
{
    {
        fakes::Session s;
        drive::run([] { FrmFixture::get().Show(); });
        // Unloading and showing the next window in one procedure goes on.
        drive::run([] {
            FrmFixture::get().Unload();
            FrmOther::get().Show();
        });
        QVERIFY(!s.ended());
        // A window loaded hidden keeps nothing running.
        (void)FrmFixture::get().Label1.caption();
        drive::run([] { FrmOther::get().Unload(); });
        QVERIFY(s.ended());
        QCOMPARE(s.ends, 1);
    }
    {
        fakes::Session s;
        drive::run([] { FrmFixture::get().Show(); });
        // The title bar's close box unloads without a procedure; nothing left, so the end.
        FrmFixture::get().window()->close();
        QVERIFY(!FrmFixture::get().isLoaded());
        QVERIFY(s.ended());
    }
}

void FormsTest::endStopsAtOnce()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); FrmOther::get().Show(); });
    bool after = false;
    drive::run([&] {
        rt::End();
        after = true;
    });
    QVERIFY(!after);
    QVERIFY(s.ended());
    QVERIFY(!f.isLoaded() && !FrmOther::get().isLoaded());
    drive::run([&] { f.log << "nothing runs after the end"; });
    QVERIFY(f.log.isEmpty());
}

void FormsTest::picturesAreSharedHandles()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    const rt::Picture one = f.Image1.picture();
    QVERIFY(one != f.Image2.picture());      // same drawing, separate handles
    f.CmdOK.setPicture(f.Image1.picture());
    QCOMPARE(f.CmdOK.picture(), one);
    drive::run([&] { f.Show(); f.Unload(); FrmOther::get().Show(); });
    QVERIFY(f.Image1.picture() != one);      // a new load, new handles
}

void FormsTest::geometryKeepsTwipsExactly()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    for (int i = 0; i < 3; ++i)
        f.Image1.setTop(f.Image1.top() + 10);
    QCOMPARE(f.Image1.top(), 1110.0f);
    const float w = f.width();
    f.setWidth(w - 100);
    QCOMPARE(f.width(), w - 100);
    QCOMPARE(f.scaleWidth(), 4400.0f);
    f.setHeight(0);
    QCOMPARE(f.height(), 0.0f);
}

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
