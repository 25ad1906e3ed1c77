/*
 * Checks that picks made by the user run Click or Scroll while values set by the program do not,
 * that the wheel moves only the control holding the keyboard focus, and that a message box raised
 * from a press leaves the button looking unpressed. Each test first creates a fakes::Session,
 * shows the window through drive::run, then drives keys or the mouse and compares the window's
 * log. The data-driven tests store getter functions rather than controls, because the windows only
 * exist once the session inside the test body has been made. QTEST_QPA_MOUSE_HANDLING must come
 * before QTest is included, so that QTest mouse calls go through the platform's window-system
 * path.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "fixture_forms.h"
#include "runtime/services.h"
#include "runtime/view.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QSlider>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

// Choices made by the user run Click; the selection is the control's state.
class ChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void comboAndListClickOnAPickByKeyboard();
    void checkBoxAndOptionsByMouseKeyAndCode();
    void sliderScrollsOnEveryMoveOfItsThumb();
    void tabStripClicksOnAChangeOfTab();
    void timeOfDayAsTruthValue();
    void wheelTurnsOnlyTheFocusedControl_data();
    void wheelTurnsOnlyTheFocusedControl();
    void aPressThatRaisesABoxLeavesTheControlUp_data();
    void aPressThatRaisesABoxLeavesTheControlUp();
};

namespace {

using ControlOf = rt::Control& (*)();
// Each getter calls get() only when invoked in the test body, after the Session exists; the data
// functions just store the pointer.
rt::Control& combo() { return FrmChoices::get().Combo1; }
rt::Control& list() { return FrmChoices::get().List1; }
rt::Control& slider() { return FrmChoices::get().Slider1; }
rt::Control& option() { return FrmChoices::get().Metre; }
rt::Control& check() { return FrmChoices::get().Check1; }
rt::Control& button() { return FrmFixture::get().CmdOK; }

// What the wheel can move in a control: its choice and how far it is scrolled.
QString positionOf(rt::Control& c)
{
    // Returns a text for each widget kind and an empty string for any other kind. For a list it
    // reads, for example, "row -1, scrolled 0", so a scroll without a pick still shows as a
    // change.
    QWidget* w = c.widget();
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentText();
    if (auto* lw = qobject_cast<QListWidget*>(w))
        return QStringLiteral("row %1, scrolled %2").arg(lw->currentRow()).arg(lw->verticalScrollBar()->value());
    if (auto* sl = qobject_cast<QSlider*>(w))
        return QString::number(sl->value());
    return QString();
}

} // namespace

// Registers the function-pointer type so that QTest::addColumn and QFETCH accept it.
Q_DECLARE_METATYPE(ControlOf)

void ChoicesTest::comboAndListClickOnAPickByKeyboard()
{
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    QCOMPARE(f.Combo1.text(), QStringLiteral("Milieu"));
    QCOMPARE(f.Combo1.listIndex(), -1);
    QCOMPARE(f.List1.listIndex(), -1);   // nothing selected at load
    QCOMPARE(f.List1.text(), QString());
    // With the focus on the combo, Down picks its first item. In the list, the first Down selects
    // Abbeville and the second Agen, and each pick logs a Click, which gives the three entries.
    drive::key(f, Qt::Key_Down);          // the combo has the focus
    QCOMPARE(f.Combo1.text(), QStringLiteral("Vide"));
    f.List1.setFocus();
    drive::key(f, Qt::Key_Down);
    drive::key(f, Qt::Key_Down);
    QCOMPARE(f.List1.text(), QStringLiteral("Agen"));
    QCOMPARE(f.log, (QStringList{"Combo Vide", "List Abbeville", "List Agen"}));
}

void ChoicesTest::checkBoxAndOptionsByMouseKeyAndCode()
{
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    // Check1 starts at 1, so the click clears it. Alt+A, from the caption "&Afficher", then sets
    // it back to 1.
    drive::click(f.Check1);
    QCOMPARE(f.Check1.value(), 0);
    drive::key(f, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.Check1.value(), 1);
    drive::run([&] { f.Check1.setValue(1); });   // no change, no Click
    drive::click(f.Metre);
    // Alt+K selects Kilo, which clears Metre within the same frame.
    drive::key(f, Qt::Key_K, Qt::AltModifier);
    QVERIFY(f.Kilo.value());
    QVERIFY(!f.Metre.value());
    QCOMPARE(f.log, (QStringList{"Check 0", "Check 1", "Metre", "Kilo"}));
}

void ChoicesTest::sliderScrollsOnEveryMoveOfItsThumb()
{
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    f.Slider1.setFocus();
    // The slider starts at 100, and Up moves it towards 0. The test checks only that one Scroll
    // was logged with a value other than 100, not the size of the step.
    drive::key(f, Qt::Key_Up);   // towards 0, at the top
    drive::run([&] { f.Slider1.setValue(40); });   // set by the program: no Scroll
    QCOMPARE(f.Slider1.value(), 40);
    QCOMPARE(f.log.size(), 1);
    QVERIFY(f.log[0].startsWith("Scroll "));
    QVERIFY(f.log[0] != QStringLiteral("Scroll 100"));
}

void ChoicesTest::tabStripClicksOnAChangeOfTab()
{
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    QCOMPARE(f.Tabs.selectedIndex(), 1);
    auto* bar = f.Tabs.widget()->findChild<QTabBar*>();
    QVERIFY(bar);
    // tabRect takes QTabBar's index from 0, so index 2 is the third tab, which selectedIndex
    // reports as 3.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(f.Tabs.selectedIndex(), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());   // no change, no Click
    QCOMPARE(f.log, QStringList{"Tab 3"});
}

// The wheel over a control without the keyboard scrolls nothing, picks
// nothing and gives it no focus; over the focused one it works as always.
void ChoicesTest::wheelTurnsOnlyTheFocusedControl_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::addColumn<bool>("focused");
    const std::pair<const char*, ControlOf> kinds[] = {{"combo box", combo}, {"list box", list}, {"slider", slider}};
    for (const auto& [name, of] : kinds) {
        QTest::addRow("%s without the focus", name) << of << false;
        QTest::addRow("%s with the focus", name) << of << true;
    }
}

void ChoicesTest::wheelTurnsOnlyTheFocusedControl()
{
    QFETCH(ControlOf, control);
    QFETCH(bool, focused);
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    // Setting the value to 50 leaves room to move either way, so any turn of the wheel changes the
    // position.
    drive::run([&] { f.Slider1.setValue(50); });
    rt::Control& c = control();
    // The other control is never c itself: it is Check1 when c is the combo, and the combo
    // otherwise.
    rt::Control& other = &c == &f.Combo1 ? static_cast<rt::Control&>(f.Check1) : f.Combo1;
    (focused ? c : other).setFocus();
    // With no wheel focus policy, turning the wheel cannot hand the focus to the unfocused
    // control.
    QVERIFY(c.widget()->focusPolicy() != Qt::WheelFocus);
    const QString before = positionOf(c);
    drive::wheel(c, -1);
    if (focused) {
        QVERIFY(positionOf(c) != before);
        QCOMPARE(drive::focused(f), &c);
        // A combo logs its Click and a slider its Scroll, while a list only scrolls, so its log
        // stays empty.
        QCOMPARE(f.log.size(), &c == &f.List1 ? 0 : 1);   // a list scrolls without choosing
    } else {
        QCOMPARE(positionOf(c), before);
        QCOMPARE(drive::focused(f), &other);
        QCOMPARE(f.log, QStringList());
    }
}

// A press whose procedure raises a message box: the box takes the mouse and
// its release, and the control is drawn as it was before the press.
void ChoicesTest::aPressThatRaisesABoxLeavesTheControlUp_data()
{
    QTest::addColumn<ControlOf>("control");
    QTest::newRow("command button") << ControlOf(button);
    QTest::newRow("option button") << ControlOf(option);
    QTest::newRow("check box") << ControlOf(check);
}

void ChoicesTest::aPressThatRaisesABoxLeavesTheControlUp()
{
    QFETCH(ControlOf, control);
    fakes::Session s;
    rt::Control& c = control();
    // Shows FrmChoices or FrmFixture, whichever window owns the control from the current row.
    drive::run([&] { c.form().Show(); });
    c.MouseDown = [](int, int, float, float) { rt::msgBox(QStringLiteral("Pas encore"), 0, QStringLiteral("Attention")); };
    QWidget box;   // stands for the message box, which takes the release
    s.machine.messages->whileShown = [&] {
        box.show();
        QTest::mouseRelease(&box, Qt::LeftButton);
        box.hide();
        drive::activate(c.form());
    };
    drive::moveOver(c);
    c.setFocus();
    auto* button = qobject_cast<QAbstractButton*>(c.widget());
    QVERIFY(button);
    // Records the look and state before the press. After the press the button must not be down,
    // must look the same and must keep its checked state, since without a release no toggle
    // happens.
    const QImage normal = button->grab().toImage();
    const bool checked = button->isChecked();
    drive::press(c);
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QVERIFY(!button->isDown());
    QCOMPARE(button->grab().toImage(), normal);
    QCOMPARE(button->isChecked(), checked);
}

void ChoicesTest::timeOfDayAsTruthValue()
{
    // Only midnight reads as false; one second past it, or any later time, reads as true.
    QVERIFY(!rt::timeAsBoolean(QTime(0, 0, 0)));
    QVERIFY(rt::timeAsBoolean(QTime(0, 0, 1)));
    QVERIFY(rt::timeAsBoolean(QTime(12, 30, 0)));
}

QTEST_MAIN(ChoicesTest)
#include "tst_choices.moc"
