#define QTEST_QPA_MOUSE_HANDLING
#include "fixture_forms.h"
#include "runtime/services.h"
#include "runtime/view.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QComboBox>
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
};

void ChoicesTest::comboAndListClickOnAPickByKeyboard()
{
    fakes::Session s;
    FrmChoices& f = FrmChoices::get();
    drive::run([&] { f.Show(); });
    QCOMPARE(f.Combo1.text(), QStringLiteral("Milieu"));
    QCOMPARE(f.Combo1.listIndex(), -1);
    QCOMPARE(f.List1.listIndex(), -1);   // nothing selected at load
    QCOMPARE(f.List1.text(), QString());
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
    drive::click(f.Check1);
    QCOMPARE(f.Check1.value(), 0);
    drive::key(f, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(f.Check1.value(), 1);
    drive::run([&] { f.Check1.setValue(1); });   // no change, no Click
    drive::click(f.Metre);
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
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(f.Tabs.selectedIndex(), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());   // no change, no Click
    QCOMPARE(f.log, QStringList{"Tab 3"});
}

void ChoicesTest::timeOfDayAsTruthValue()
{
    QVERIFY(!rt::timeAsBoolean(QTime(0, 0, 0)));
    QVERIFY(rt::timeAsBoolean(QTime(0, 0, 1)));
    QVERIFY(rt::timeAsBoolean(QTime(12, 30, 0)));
}

QTEST_MAIN(ChoicesTest)
#include "tst_choices.moc"
