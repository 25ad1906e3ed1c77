/*
 * Drives the about box along the paths a user takes and checks what each path leaves behind: which
 * tab page shows, what a press on the bare background draws and writes, what OK does with the
 * hidden word, and whether the main window ends up usable again. Each test makes a fresh
 * fakes::Session, then opens the main window and the box with open(). It then reads back form
 * state and the session's fake sound, message and end-of-program records. clickTab and pressOn
 * send real QTest mouse events to widgets, so Qt's own routing is exercised and not only the
 * stored state.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "runtime/view.h"
#include "shell/Form1.h"
#include "shell/FrmAbout.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"
#include "tests/support/ok_keys.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {

// The caption a background press writes into LblTips; OK compares against it exactly, so one dot
// less or another letter case does not count.
const QString kWord = QStringLiteral("QUORBEL!!..");
// The prompt the Tips message box must carry when OK finds the word.
const QString kBravo = QStringLiteral("Bravo ! Vous avez trouvez une astuce ...");

// The two ways into the box: Command4 on the main window, or its fj menu entry. Only the button
// path leaves the main window disabled while the box is up.
enum class Opening { Button, Menu };
enum class Closing { Ok, CloseBox };

// The main window first, then the about box the way the user opens it.
[[nodiscard]] bool open(Opening how)
{
    // The main window must be on screen before either Command4 or the fj entry can be used.
    drive::run([] { Form1::get().Show(); });
    // Returns bool instead of using QVERIFY, because QVERIFY's early return works only in void
    // functions; callers wrap open() in QVERIFY.
    if (how == Opening::Button)
        drive::click(Form1::get().Command4);
    else
        HELPER_VERIFY(form1test::choose(Form1::get().fj));
    HELPER_VERIFY(FrmAbout::get().visibleNow());
    return true;
}

// index is 1-based like TabStrip1.selectedIndex(), while QTabBar counts from 0. Example:
// clickTab(3) clicks the centre of bar tab 2.
void clickTab(int index)
{
    FrmAbout& a = FrmAbout::get();
    // Relies on TabStrip1's widget being an rt::TabStripWidget, so the real QTabBar can be
    // clicked.
    auto* strip = static_cast<rt::TabStripWidget*>(a.TabStrip1.widget());
    QTabBar* bar = strip->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}

// A press somewhere on a control, `x`/`y` twips from its corner.
void pressOn(rt::Control& c, float x, float y, Qt::MouseButton b)
{
    // Press and release go to the form's window at a point computed from twips by drive::pointOf,
    // not to the control's widget. Qt's hit-testing therefore decides which widget gets the press,
    // as it would for a user.
    QTest::mousePress(c.form().window(), b, {}, drive::pointOf(c, x, y));
    QTest::mouseRelease(c.form().window(), b, {}, drive::pointOf(c, x, y));
}

} // namespace

// The enums must be metatypes before QTest::addColumn<Opening> and QFETCH can store them in a data
// table.
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Closing)

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void tabsShowOnePageAtATime();
    void eachOpeningStartsAsDefined();
    // Each *_data slot fills the table that its namesake reads with QFETCH; QtTest runs the
    // namesake once per row.
    void pressesOnControlsLeaveNoTrace_data();
    void pressesOnControlsLeaveNoTrace();
    void pressOnTheBareBackgroundDrawsAndWrites_data();
    void pressOnTheBareBackgroundDrawsAndWrites();
    void okRewardsOnlyTheHiddenWord_data();
    void okRewardsOnlyTheHiddenWord();
    void keysRightAfterOpeningPressOk_data();
    void keysRightAfterOpeningPressOk();
    void theMainWindowIsNeverLeftLocked_data();
    void theMainWindowIsNeverLeftLocked();
    void okDoesNotBringBackAMainWindowThatIsGone();
};

void AboutTest::tabsShowOnePageAtATime()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    FrmAbout& a = FrmAbout::get();
    // The tab to click, then the expected visibility of Picture1, Picture2 and Picture3.
    struct Case { int tab; bool one, two, three; };
    // The order 1, 3, 2, 1 shows each page after another one, and ends by returning to page 1 to
    // prove that a page hidden earlier is shown again.
    const Case cases[] = {
        {1, true, false, false}, {3, false, false, true}, {2, false, true, false}, {1, true, false, false},
    };
    for (const Case& c : cases) {
        clickTab(c.tab);
        QCOMPARE(a.TabStrip1.selectedIndex(), c.tab);
        QCOMPARE(a.Picture1.visible(), c.one);
        QCOMPARE(a.Picture2.visible(), c.two);
        QCOMPARE(a.Picture3.visible(), c.three);
        // The pages' own widgets follow, not just the stored state.
        QCOMPARE(a.Picture1.widget()->isVisible(), c.one);
        QCOMPARE(a.Picture3.widget()->isVisible(), c.three);
    }
    // Choosing a tab from code does the same.
    a.TabStrip1.setSelectedIndex(3);
    QVERIFY(!a.Picture1.visible() && !a.Picture2.visible() && a.Picture3.visible());
}

// The first opening leaves tab 3 selected, the word written and a line drawn. After the box is
// unloaded, the second opening must start again from tab 1, with no caption, no lines and focus on
// OK.
void AboutTest::eachOpeningStartsAsDefined()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    FrmAbout& a = FrmAbout::get();
    clickTab(3);
    // The same bare-background point as the "between the top labels" row below, so this press
    // writes kWord.
    drive::pressAt(a, 1200, 600);
    drive::releaseAt(a, 1200, 600);
    QCOMPARE(a.LblTips.caption(), kWord);
    // The close box unloads the form; the next check relies on that.
    a.window()->close();
    QVERIFY(!a.isLoaded());

    // The main window is still shown, so the menu entry is chosen directly instead of calling
    // open() again.
    QVERIFY(form1test::choose(Form1::get().fj));
    QCOMPARE(a.TabStrip1.selectedIndex(), 1);
    QVERIFY(a.Picture1.visible() && !a.Picture2.visible() && !a.Picture3.visible());
    QVERIFY(a.LblTips.caption().isEmpty());
    QVERIFY(a.drawnLines().empty());
    QCOMPARE(drive::focused(a), &a.Command1);
    // The word has to be found again: OK now is silent.
    drive::click(a.Command1);
    QCOMPARE(s.machine.sound->beeps, 0);
    QVERIFY(s.machine.messages->shown.empty());
}

// x and y equal to -1 mean the control's centre; every row expects the press to be swallowed.
void AboutTest::pressesOnControlsLeaveNoTrace_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<float>("x");   // twips from the control's corner; -1: its centre
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("button");
    // Each label and the image, pressed at the centre with both the left and the right button.
    for (const char* name : {"Label1", "Label2", "Label4", "Label5", "Label7", "LblTips", "Image1"}) {
        QTest::addRow("%s left", name) << QString::fromLatin1(name) << -1.0f << -1.0f << int(Qt::LeftButton);
        QTest::addRow("%s right", name) << QString::fromLatin1(name) << -1.0f << -1.0f << int(Qt::RightButton);
    }
    // Only the right button is tried on Command1, because a left click would press OK and unload
    // the box.
    QTest::newRow("button, right") << "Command1" << -1.0f << -1.0f << int(Qt::RightButton);
    // 4515,1200 twips from the strip's corner lands on its panel, away from the tabs.
    QTest::newRow("tab strip's margin") << "TabStrip1" << 4515.0f << 1200.0f << int(Qt::LeftButton);
    QTest::newRow("page") << "Picture1" << 2000.0f << 1200.0f << int(Qt::LeftButton);
    QTest::newRow("label on the page") << "Label3" << -1.0f << -1.0f << int(Qt::LeftButton);
    QTest::newRow("address") << "Label13" << -1.0f << -1.0f << int(Qt::RightButton);
}

void AboutTest::pressesOnControlsLeaveNoTrace()
{
    QFETCH(QString, control);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, button);
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    FrmAbout& a = FrmAbout::get();
    rt::Control* c = a.control(control);
    QVERIFY(c);
    // For -1 the centre is half the control's width and height, in the same units that pressOn
    // takes.
    if (x < 0)
        pressOn(*c, c->width() / 2, c->height() / 2, Qt::MouseButton(button));
    else
        pressOn(*c, x, y, Qt::MouseButton(button));
    // A press that a windowed control ignores (a button takes the left button
    // only; the tab strip's panel takes none) must not reach the background.
    QVERIFY(a.drawnLines().empty());
    QVERIFY(a.LblTips.caption().isEmpty());
    QVERIFY(a.isLoaded());
}

// Each row is a point on the form itself, in twips, reached with a different mouse button.
void AboutTest::pressOnTheBareBackgroundDrawsAndWrites_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("button");
    QTest::newRow("between the top labels") << 1200.0f << 600.0f << int(Qt::LeftButton);
    QTest::newRow("under the picture, right button") << 300.0f << 900.0f << int(Qt::RightButton);
    QTest::newRow("on the separator line") << 2400.0f << 1320.0f << int(Qt::MiddleButton);
    QTest::newRow("beside the thanks") << 60.0f << 4350.0f << int(Qt::LeftButton);
}

void AboutTest::pressOnTheBareBackgroundDrawsAndWrites()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, button);
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    FrmAbout& a = FrmAbout::get();
    drive::pressAt(a, x, y, Qt::MouseButton(button));
    // Exactly one line, from the form's origin to the press point, drawn in colour 0, whichever
    // button was used.
    QCOMPARE(a.drawnLines().size(), size_t(1));
    const rt::DrawnLine l = a.drawnLines().front();
    QCOMPARE(l.x1, 0.0f);
    QCOMPARE(l.y1, 0.0f);
    QCOMPARE(l.x2, x);
    QCOMPARE(l.y2, y);
    QCOMPARE(l.color, 0u);
    // The caption is already written on the press, before the release.
    QCOMPARE(a.LblTips.caption(), kWord);
    drive::releaseAt(a, x, y, Qt::MouseButton(button));
    // Nothing else happens until OK.
    QVERIFY(a.isLoaded());
    QCOMPARE(s.machine.sound->beeps, 0);
}

void AboutTest::okRewardsOnlyTheHiddenWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("message");
    QTest::newRow("nothing found") << QString() << 0 << false;
    // Only the exact word makes OK beep twice and show the box.
    QTest::newRow("word found") << kWord << 2 << true;
    // Near misses, one dot short and a different case, show that the comparison is exact.
    QTest::newRow("almost the word") << QStringLiteral("QUORBEL!!.") << 0 << false;
    QTest::newRow("other case") << QStringLiteral("Quorbel!!..") << 0 << false;
}

void AboutTest::okRewardsOnlyTheHiddenWord()
{
    QFETCH(QString, word);
    QFETCH(int, beeps);
    QFETCH(bool, message);
    fakes::Session s;
    // Opened by the button, so the main window is disabled until the box goes.
    QVERIFY(open(Opening::Button));
    FrmAbout& a = FrmAbout::get();
    a.LblTips.setCaption(word);
    // -1 stays if whileShown never runs, which is the case in the rows without a message.
    int beepsDuringBox = -1;
    bool lockedDuringBox = false;
    // Runs while the fake message box is up, recording the beep count and lock state at that
    // moment.
    s.machine.messages->whileShown = [&] {
        beepsDuringBox = s.machine.sound->beeps;
        lockedDuringBox = !Form1::get().enabledNow() && a.isLoaded();
    };
    drive::click(a.Command1);
    QCOMPARE(s.machine.sound->beeps, beeps);
    QCOMPARE(s.machine.messages->shown.size(), size_t(message ? 1 : 0));
    if (message) {
        const auto& box = s.machine.messages->shown.front();
        QCOMPARE(box.prompt, kBravo);
        QCOMPARE(box.buttons, 0);
        QCOMPARE(box.title, QStringLiteral("Tips"));
        QCOMPARE(beepsDuringBox, 1);       // one beep before the box, one after
        QVERIFY(lockedDuringBox);          // the main window is enabled after the box
    }
    QVERIFY(!a.isLoaded());
    QVERIFY(Form1::get().enabledNow());
    // Closing by OK must not end the program, whatever the word was.
    QVERIFY(!s.ended());
}

// The key and modifier rows come from drive::okKeyRows.
void AboutTest::keysRightAfterOpeningPressOk_data() { drive::okKeyRows(); }

void AboutTest::keysRightAfterOpeningPressOk()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fakes::Session s;
    QVERIFY(open(Opening::Button));
    FrmAbout& a = FrmAbout::get();
    // Focus must be on OK, so the key is taken by Command1.
    QCOMPARE(drive::focused(a), &a.Command1);
    drive::key(a, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!a.isLoaded());
    QVERIFY(Form1::get().enabledNow());
}

void AboutTest::theMainWindowIsNeverLeftLocked_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<Closing>("closing");
    QTest::newRow("button, OK") << Opening::Button << Closing::Ok;
    QTest::newRow("button, close box") << Opening::Button << Closing::CloseBox;
    QTest::newRow("menu, OK") << Opening::Menu << Closing::Ok;
    QTest::newRow("menu, close box") << Opening::Menu << Closing::CloseBox;
}

// Every pairing of an opening with a closing must unload the box and leave the main window
// enabled, visible and answering clicks.
void AboutTest::theMainWindowIsNeverLeftLocked()
{
    QFETCH(Opening, opening);
    QFETCH(Closing, closing);
    fakes::Session s;
    QVERIFY(open(opening));
    Form1& main = Form1::get();
    FrmAbout& a = FrmAbout::get();
    // The button locks the main window while the box is up; the menu does not.
    QCOMPARE(main.enabledNow(), opening == Opening::Menu);
    if (closing == Closing::Ok)
        drive::click(a.Command1);
    else
        a.window()->close();
    QVERIFY(!a.isLoaded());
    QVERIFY(main.enabledNow());
    QVERIFY(main.visibleNow());
    QVERIFY(!s.ended());
    // And the main window answers again. The offscreen desktop still owes the
    // box's activation: let it arrive before the user turns to the main window.
    QApplication::processEvents();
    // Clicking Command4 again must reopen the box, proving that the main window takes input.
    drive::activate(main);
    drive::click(main.Command4);
    QVERIFY(a.visibleNow());
}

void AboutTest::okDoesNotBringBackAMainWindowThatIsGone()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    // The user left the main window for another part of the program.
    drive::run([] { Form1::get().Unload(); });
    QVERIFY(!s.ended());
    drive::click(FrmAbout::get().Command1);
    QVERIFY(!Form1::get().isLoaded());
    // Nothing left on screen: nothing keeps the program running.
    QVERIFY(s.ended());
}

// QTEST_MAIN makes a main() that creates a QApplication and runs the private slots in order. The
// moc include supplies the meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
