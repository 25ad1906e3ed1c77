// The windows among the desktop's own doings: real message boxes, windows the
// desktop moves, closes or minimises, and the focus keys.
#define QTEST_QPA_MOUSE_HANDLING
#include "fixture_forms.h"
#include "runtime/move_patience.h"
#include "runtime/services.h"
#include "runtime/view.h"
#include "tests/support/box_over.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>

namespace {

// The fake machine, but with the real message box on screen.
void useRealMessageBoxes(const fakes::Session& s)
{
    const fakes::Machine& m = s.machine;
    rt::installServices({m.clock, m.random, m.sound, m.settings, rt::realServices().messages, m.launcher, m.files});
}

// The window of the program that has the keyboard, once the desktop caught up.
rt::Form* keyboardWindow()
{
    QCoreApplication::processEvents();
    return rt::FormWindow::activeForm();
}

QWindow* ownerOf(rt::Form& f) { return f.window()->windowHandle()->transientParent(); }

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void aMessageBoxTakesItsOwnKeys_data();
    void aMessageBoxTakesItsOwnKeys();
    void aClickInAMessageBoxIsTheBoxsAlone();
    void nothingBehindAMessageBoxActsOrCloses();
    void tabMovesTheFocusOnly();
    void geometryFollowsTheDesktop();
    void aLockLastsUntilTheLockingWindowGoes_data();
    void aLockLastsUntilTheLockingWindowGoes();
    void showingAMinimisedWindowRestoresIt();
    void aDisabledTextBoxGreysItsText();
    void theKeyboardGoesWhereTheUserReturns_data();
    void theKeyboardGoesWhereTheUserReturns();
    void aLockHolderBelongsToTheWindowItLocks_data();
    void aLockHolderBelongsToTheWindowItLocks();
    void aWindowShrinksWithinItsSizeHintsTopEdgeFixed();
    void aRefusedStepIsTheLastWaitedForInItsProcedure_data();
    void aRefusedStepIsTheLastWaitedForInItsProcedure();
};

void DesktopTest::aMessageBoxTakesItsOwnKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closesTheBox");
    // The window behind has "&OK" as its default button, "Annuler" as its
    // cancel button and Ctrl+A on a menu item.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
}

void DesktopTest::aMessageBoxTakesItsOwnKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closesTheBox);
    fakes::Session s;
    useRealMessageBoxes(s);
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    bool upAfterKey = false;
    QVERIFY(drive::withBoxOver(f, [&](QWidget* box) {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        upAfterKey = box->isVisible();
    }));
    QCOMPARE(upAfterKey, !closesTheBox);
    QVERIFY(f.log.isEmpty());
    QVERIFY(f.visibleNow());
}

void DesktopTest::aClickInAMessageBoxIsTheBoxsAlone()
{
    fakes::Session s;
    useRealMessageBoxes(s);
    FrmFixture& f = FrmFixture::get();
    f.MouseDown = [&](int, int, float, float) { f.log << "Form down"; };
    f.Click = [&] { f.log << "Form click"; };
    drive::run([&] { f.Show(); });
    bool okFound = false;
    bool upAfterClick = true;
    QVERIFY(drive::withBoxOver(f, [&](QWidget* box) {
        auto* ok = box->findChild<QPushButton*>();
        okFound = ok;
        if (!ok)
            return;
        QTest::mouseClick(ok, Qt::LeftButton);
        upAfterClick = box->isVisible();
    }));
    QVERIFY(okFound);
    QVERIFY(!upAfterClick);
    QVERIFY(f.log.isEmpty());
}

void DesktopTest::nothingBehindAMessageBoxActsOrCloses()
{
    fakes::Session s;
    useRealMessageBoxes(s);
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    QVERIFY(drive::withBoxOver(f, [&](QWidget*) {
        drive::click(f.CmdOK);
        drive::press(f.Image1);
        f.window()->close();
    }));
    QVERIFY(f.log.isEmpty());
    QVERIFY(f.visibleNow());
    QVERIFY(f.Image1.visible());
    QVERIFY(!s.ended());
    // Once the box is gone the window answers again.
    drive::activate(f);
    drive::click(f.CmdOK);
    QCOMPARE(f.log, QStringList{"OK"});
}

void DesktopTest::tabMovesTheFocusOnly()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    QList<int> typed;
    f.Text1.KeyPress = [&](int& k) { typed << k; };
    drive::run([&] { f.Show(); });
    QCOMPARE(drive::focused(f), &f.Text1);
    drive::key(f, Qt::Key_Tab);
    QCOMPARE(drive::focused(f), &f.CmdOK);
    f.Text1.setFocus();
    drive::key(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(drive::focused(f), &f.CmdCancel);
    f.Text1.setFocus();
    drive::type(f, QStringLiteral("a"));
    QCOMPARE(typed, QList<int>{'a'});
}

void DesktopTest::geometryFollowsTheDesktop()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    // What the program wrote reads back to the twip while nobody moves the window.
    f.setLeft(1234);
    f.setTop(987);
    QCOMPARE(f.left(), 1234.0f);
    QCOMPARE(f.top(), 987.0f);
    // The user drags it: the program reads where it is now.
    f.window()->move(200, 150);
    QCOMPARE(f.left(), 3000.0f);
    QCOMPARE(f.top(), 2250.0f);
    // A later change of size leaves it where the user put it.
    f.setWidth(f.width() - 150);
    QCOMPARE(f.window()->pos(), QPoint(200, 150));
    QCOMPARE(f.left(), 3000.0f);

    // A sizable window resized by the user: its outer size follows, frame included.
    FrmOther& o = FrmOther::get();
    drive::run([&] { o.Show(); });
    const float frameWidth = o.width() - o.scaleWidth();
    const float frameHeight = o.height() - o.scaleHeight();
    o.window()->resize(300, 100);
    QCOMPARE(o.scaleWidth(), 4500.0f);
    QCOMPARE(o.scaleHeight(), 1500.0f);
    QCOMPARE(o.width(), 4500.0f + frameWidth);
    QCOMPARE(o.height(), 1500.0f + frameHeight);
}

void DesktopTest::aLockLastsUntilTheLockingWindowGoes_data()
{
    QTest::addColumn<bool>("byTheDesktop");
    QTest::addColumn<bool>("alreadyUp");
    QTest::newRow("its own way out") << false << false;
    QTest::newRow("closed by the desktop") << true << false;
    QTest::newRow("already up, its own way out") << false << true;
    QTest::newRow("already up, closed by the desktop") << true << true;
}

void DesktopTest::aLockLastsUntilTheLockingWindowGoes()
{
    QFETCH(bool, byTheDesktop);
    QFETCH(bool, alreadyUp);
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    FrmOther& o = FrmOther::get();
    drive::run([&] {
        f.Show();
        if (alreadyUp)
            o.Show();
    });
    drive::run([&] { o.ShowLocking(f); });
    QVERIFY(o.visibleNow());
    QVERIFY(!f.enabledNow());
    // Shown again from elsewhere: still locked.
    drive::run([&] { o.Show(); });
    QVERIFY(!f.enabledNow());
    if (byTheDesktop)
        o.window()->close();
    else
        drive::run([&] { o.Unload(); });
    QVERIFY(!o.isLoaded());
    QVERIFY(f.enabledNow());
    // The next plain opening locks nothing.
    drive::run([&] { o.Show(); });
    QVERIFY(f.enabledNow());
    QVERIFY(!s.ended());
}

void DesktopTest::showingAMinimisedWindowRestoresIt()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    f.window()->showMinimized();
    QVERIFY(f.window()->isMinimized());
    drive::run([&] { f.Show(); });
    QVERIFY(!f.window()->isMinimized());
    QVERIFY(f.window()->isVisible());
}

void DesktopTest::aDisabledTextBoxGreysItsText()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    f.Text1.setText(QStringLiteral("888888"));
    f.Text1.setEnabled(false);
    QWidget* box = f.Text1.widget();
    // Inside the frame: the text only, on the box's white.
    const QImage inside = box->grab(box->rect().adjusted(4, 4, -4, -4)).toImage();
    int darkest = 255;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            darkest = std::min(darkest, qGray(inside.pixel(x, y)));
    QVERIFY2(darkest < 200, "the text is drawn");
    QVERIFY2(darkest > 96, "in grey, not in black");
}

void DesktopTest::theKeyboardGoesWhereTheUserReturns_data()
{
    QTest::addColumn<bool>("locking");      // the fixture opens the other window locked
    QTest::addColumn<bool>("hides");        // the other window hides instead of unloading
    QTest::addColumn<bool>("fixtureHidden"); // the fixture goes off screen meanwhile
    QTest::addColumn<bool>("otherHeldIt");  // the other window had the keyboard
    QTest::addColumn<QString>("expected");
    // The choices window came forward after the fixture, before the other one.
    QTest::newRow("back to the window it locked") << true << false << false << true << "FrmFixture";
    QTest::newRow("back to the window it came from") << false << false << false << true << "FrmFixture";
    QTest::newRow("hidden, back to the window it came from") << false << true << false << true << "FrmFixture";
    QTest::newRow("that window gone: the one in front") << false << false << true << true << "FrmChoices";
    QTest::newRow("locked window gone: the one in front") << true << true << true << true << "FrmChoices";
    QTest::newRow("it did not have the keyboard: nothing moves") << false << false << false << false << "FrmChoices";
}

void DesktopTest::theKeyboardGoesWhereTheUserReturns()
{
    QFETCH(bool, locking);
    QFETCH(bool, hides);
    QFETCH(bool, fixtureHidden);
    QFETCH(bool, otherHeldIt);
    QFETCH(QString, expected);
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    FrmOther& o = FrmOther::get();
    FrmChoices& c = FrmChoices::get();
    drive::run([&] { c.Show(); });
    drive::run([&] { f.Show(); });
    drive::activate(f);
    QCOMPARE(keyboardWindow(), &f);
    drive::run([&] {
        if (locking)
            o.ShowLocking(f);
        else
            o.Show();
    });
    // The user goes to the choices window, then back to the other one.
    drive::activate(c);
    QCOMPARE(keyboardWindow(), &c);
    if (otherHeldIt) {
        drive::activate(o);
        QCOMPARE(keyboardWindow(), &o);
    }
    if (fixtureHidden)
        drive::run([&] { f.Hide(); });
    drive::run([&] {
        if (hides)
            o.Hide();
        else
            o.Unload();
    });
    rt::Form* now = keyboardWindow();
    QVERIFY(now);
    QCOMPARE(now->name(), expected);
    QVERIFY(now->visibleNow());
    QVERIFY(now->enabledNow());
}

void DesktopTest::aLockHolderBelongsToTheWindowItLocks_data()
{
    QTest::addColumn<bool>("alreadyUp");
    QTest::newRow("opened locking") << false;
    QTest::newRow("up before, then locking") << true;
}

void DesktopTest::aLockHolderBelongsToTheWindowItLocks()
{
    QFETCH(bool, alreadyUp);
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    FrmOther& o = FrmOther::get();
    drive::run([&] { f.Show(); });
    if (alreadyUp) {
        drive::run([&] { o.Show(); });
        // Opened plainly, it belongs to no window.
        QCOMPARE(ownerOf(o), nullptr);
    }
    drive::run([&] { o.ShowLocking(f); });
    QCOMPARE(ownerOf(o), f.window()->windowHandle());
    // The user goes to the locked window: the window holding the lock comes
    // forward with the keyboard.
    drive::activate(f);
    QCOMPARE(keyboardWindow(), &o);
    // The lock over, the locked window takes the keyboard again.
    drive::run([&] { o.Unload(); });
    drive::activate(f);
    QCOMPARE(keyboardWindow(), &f);
    // A window that goes leaves none belonging to it.
    drive::run([&] { o.ShowLocking(f); });
    drive::run([&] { f.Unload(); });
    QCOMPARE(ownerOf(o), nullptr);
    QVERIFY(o.visibleNow());
}

void DesktopTest::aWindowShrinksWithinItsSizeHintsTopEdgeFixed()
{
    fakes::Session s;
    FrmFixture& f = FrmFixture::get();
    drive::run([&] { f.Show(); });
    QWindow* handle = f.window()->windowHandle();
    const int top = f.window()->geometry().top();
    // Every step of a roll-up, as the window manager is asked for it: the
    // size hints sent allow the very size asked.
    for (float h = f.height(); h > 500; h -= 50) {
        f.setHeight(h);
        const QSize asked = f.window()->geometry().size();
        QCOMPARE(asked, f.window()->pixelSize());
        QVERIFY2(handle->minimumSize().height() <= asked.height() && asked.height() <= handle->maximumSize().height(),
                 qPrintable(QStringLiteral("%1 outside %2..%3").arg(asked.height()).arg(handle->minimumSize().height())
                                .arg(handle->maximumSize().height())));
        QCOMPARE(f.window()->geometry().top(), top);
    }
}

void DesktopTest::aRefusedStepIsTheLastWaitedForInItsProcedure_data()
{
    // Steps of moves as "window procedure answer": the window (a or b) and
    // the number of the procedure that moves it; the answer is the window
    // manager's when the step is waited for (G given, R a place of its own,
    // S nothing), "-" when the step must go on at once.
    QTest::addColumn<QString>("steps");
    QTest::newRow("given steps are each waited for") << "a1G a1G a1G a1G";
    QTest::newRow("a refusal ends the waits of its procedure") << "a1G a1G a1R a1- a1- a1-";
    QTest::newRow("silence too") << "a1S a1- a1-";
    QTest::newRow("the next procedure waits again") << "a1R a1- a2G a2G a2S a2- a3G";
    QTest::newRow("another window is waited for as before") << "a1S a1- b1G b1R b1- a1- b2G a2G";
}

void DesktopTest::aRefusedStepIsTheLastWaitedForInItsProcedure()
{
    QFETCH(QString, steps);
    std::map<QChar, rt::MovePatience> windows;
    const auto answer = [](QChar c) {
        return c == u'G' ? rt::WmAnswer::Given : c == u'R' ? rt::WmAnswer::Refused : rt::WmAnswer::Silent;
    };
    for (const QString& step : steps.split(u' ')) {
        rt::MovePatience& w = windows[step[0]];
        const bool waits = w.waitFor(unsigned(step[1].digitValue()));
        QVERIFY2(waits == (step[2] != u'-'), qPrintable(step));
        if (waits)
            w.heard(answer(step[2]));
    }
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
