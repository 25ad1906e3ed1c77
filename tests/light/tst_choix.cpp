/*
 * Tests the experiment chooser: its look on opening, the moon that Timer1 turns on Command5 by
 * swapping pictures, the cross that lights under the pointer, and keys and clicks that must change
 * nothing. phase() names the moon on the button by picture identity, so only the chooser's own
 * eight moon pictures count. scene() records which of six windows are visible and where the
 * chooser stands, so a single == shows that nothing opened, closed or moved. choixtest::open puts
 * the chooser on screen at the start of every test.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmRebours.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmOmbre.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/light/tst_choix_support.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <array>

namespace {

std::array<rt::Image*, 8> moons(FrmChoix& c)
{
    // Lune1 to Lune8 in order are phases 1 to 8, so the index plus one is the phase.
    return {&c.Lune1, &c.Lune2, &c.Lune3, &c.Lune4, &c.Lune5, &c.Lune6, &c.Lune7, &c.Lune8};
}

// The phase the countdown button shows, 1 to 8, by picture identity; 0: none of them.
int phase(FrmChoix& c)
{
    const auto all = moons(c);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (c.Command5.picture() == all[i]->picture())
            return int(i) + 1;
    return 0;
}

// Where the chooser is and what is on screen, to show that a key did nothing.
struct Scene {
    // Visibility of the chooser, the main window and four other windows.
    bool chooser, main, eclairs, ombre, conv, rebours;
    float left, top, height;
    // Compares every field, including exact float equality of the geometry.
    bool operator==(const Scene&) const = default;
};

Scene scene()
{
    FrmChoix& c = FrmChoix::get();
    return {c.visibleNow(), Form1::get().visibleNow(), FrmEclairs::get().visibleNow(),
            FrmOmbre::get().visibleNow(), FrmConv::get().visibleNow(), FrmRebours::get().visibleNow(),
            c.outerLeft(), c.outerTop(), c.outerHeight()};
}

} // namespace

class ChoixTest : public QObject {
    Q_OBJECT
private slots:
    void opensAsDefined();
    void moonTurnsOnePhasePerTick();
    void eachPhaseLeadsToTheNext();
    void pictureOutsideTheCycleStays();
    void everyOpeningStartsAtTheNewMoon();
    void crossLightsUnderThePointerUntilTheBackground();
    void clicksOffTheButtonsDoNothing();
    void keysRightAfterOpeningDoNothing_data();
    void keysRightAfterOpeningDoNothing();
    void hiddenCancelButtonLeavesEverythingAsItIs();
    void tabWalksThroughTheButtons();
};

void ChoixTest::opensAsDefined()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    QCOMPARE(c.caption(), QStringLiteral("Choix"));
    QCOMPARE(c.scaleWidth(), 3720.0f);
    QCOMPARE(c.scaleHeight(), 3135.0f);
    QVERIFY(!c.def().controlBox);
    // The chooser opens with the focus on Command6.
    QCOMPARE(drive::focused(c), &c.Command6);
    QVERIFY(c.Image1.visible() && c.Image2.visible());
    // The button holds the new moon's very picture, not a copy of it.
    QVERIFY(c.Command5.picture());
    QVERIFY(c.Command5.picture() == c.Lune1.picture());
    QVERIFY(c.Timer1.running());
    QCOMPARE(c.Timer1.interval(), 500);
    // The moons are distinct pictures, so identity tells the phases apart.
    const auto all = moons(c);
    for (std::size_t i = 0; i < all.size(); ++i) {
        QVERIFY(all[i]->picture());
        QVERIFY(!all[i]->picture()->image().isNull());
        // Pairwise distinct pictures, otherwise phase() would report the first match for two
        // phases.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(all[i]->picture() != all[j]->picture());
    }
    QVERIFY(!s.ended());
}

void ChoixTest::moonTurnsOnePhasePerTick()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    // Two full turns: the new moon comes back after the waning crescent.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    // Seventeen ticks cover two turns of eight phases plus one.
    QCOMPARE(phase(c), 1);
    for (int want : expected) {
        c.Timer1.tick();
        QCOMPARE(phase(c), want);
    }
}

void ChoixTest::eachPhaseLeadsToTheNext()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    // Every starting phase, the waning crescent and the new moon included:
    // one tick, one phase, never two.
    for (int from = 1; from <= 8; ++from) {
        // Forces each phase in turn; from 8 the expected phase is 8%8+1=1.
        c.Command5.setPicture(moons(c)[std::size_t(from - 1)]->picture());
        c.Timer1.tick();
        QCOMPARE(phase(c), from % 8 + 1);
    }
}

void ChoixTest::pictureOutsideTheCycleStays()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    struct Case { const char* what; rt::Picture picture; };
    // None of these is one of the eight moon pictures, so nine ticks, more than a full turn, must
    // leave each on the button.
    const Case cases[] = {
        // Same pixels as the new moon, yet another picture.
        {"twin of the new moon", rt::loadPicture("choix.moon1")},
        {"another picture", c.Image1.picture()},
        {"empty picture", nullptr},
    };
    for (const Case& k : cases) {
        c.Command5.setPicture(k.picture);
        for (int i = 0; i < 9; ++i) {
            c.Timer1.tick();
            QVERIFY2(c.Command5.picture() == k.picture, k.what);
        }
    }
}

void ChoixTest::everyOpeningStartsAtTheNewMoon()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    for (int i = 0; i < 3; ++i)
        c.Timer1.tick();
    // Three ticks from phase 1 give phase 4.
    QCOMPARE(phase(c), 4);
    // To an experiment, back to the main window, and into the chooser again.
    drive::key(c, Qt::Key_D, Qt::AltModifier);
    QVERIFY(FrmEclairs::get().visibleNow());
    QVERIFY(!c.Timer1.running());
    drive::run([] {
        FrmEclairs::get().Unload();
        Form1::get().Show();
    });
    drive::click(Form1::get().Command2);
    QVERIFY(c.visibleNow());
    // Reopening shows the new moon again, whatever phase was left.
    QCOMPARE(phase(c), 1);
    c.Timer1.tick();
    QCOMPARE(phase(c), 2);
}

void ChoixTest::crossLightsUnderThePointerUntilTheBackground()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    struct Step { const char* what; rt::Control* over; bool lit; };
    // Once the background has been reached, the label no longer lights the cross; only the cross
    // itself does.
    const Step steps[] = {
        {"the cross", &c.Image1, true},
        {"the label", &c.Label1, true},
        {"the frame", &c.Frame1, true},
        {"a grid button", &c.Command3, true},
        {"the background", nullptr, false},
        {"the label again", &c.Label1, false},
        {"the cross again", &c.Image1, true},
        {"the background again", nullptr, false},
    };
    for (const Step& st : steps) {
        if (st.over)
            drive::moveOver(*st.over);
        else
            drive::moveAt(c, 3000, 2800);
        QVERIFY2(c.Image2.visible() == st.lit, st.what);
        QVERIFY2(c.Image1.visible() == !st.lit, st.what);
    }
}

void ChoixTest::clicksOffTheButtonsDoNothing()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    const Scene before = scene();
    drive::click(c.Label1);
    QVERIFY(scene() == before);
    // The frame's margin, left of the grid.
    QTest::mouseClick(c.window(), Qt::LeftButton, {}, drive::pointOf(c.Frame1, 60, 1100));
    QVERIFY(scene() == before);
    // Press and release are sent separately at the background point.
    drive::pressAt(c, 3000, 2800);
    drive::releaseAt(c, 3000, 2800);
    QVERIFY(scene() == before);
    QVERIFY(!s.ended());
}

void ChoixTest::keysRightAfterOpeningDoNothing_data()
{
    // Keys are stored as int and cast back to Qt::Key in the test.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void ChoixTest::keysRightAfterOpeningDoNothing()
{
    QFETCH(int, key);
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    const Scene before = scene();
    drive::key(c, Qt::Key(key));
    QVERIFY(scene() == before);
    // The key goes to Command6, and afterwards the focus is still there.
    QCOMPARE(drive::focused(c), &c.Command6);
    QCOMPARE(phase(c), 1);
}

void ChoixTest::hiddenCancelButtonLeavesEverythingAsItIs()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    c.Timer1.tick();
    const Scene before = scene();
    const rt::Picture moon = c.Command5.picture();
    int clicks = 0;
    const rt::Proc own = c.Command2.Click;
    // The wrapper counts clicks and still calls the original handler, so the button behaves as
    // before.
    c.Command2.Click = [&] { ++clicks; own(); };
    // Alt+A reaches the hidden Command2 exactly once.
    drive::key(c, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(clicks, 1);
    QVERIFY(scene() == before);
    QVERIFY(c.Command5.picture() == moon);
    // The moon keeps turning.
    c.Timer1.tick();
    // One tick before and one after give phase 3.
    QCOMPARE(phase(c), 3);
    QVERIFY(!s.ended());
}

void ChoixTest::tabWalksThroughTheButtons()
{
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    // The focus starts on Command6, so the first Tab reaches Command1, and after Command6 it wraps
    // back to Command1.
    const rt::Control* order[] = {&c.Command1, &c.Command2, &c.Command3, &c.Command4, &c.Command5, &c.Command6,
                                  &c.Command1};
    for (const rt::Control* want : order) {
        drive::key(c, Qt::Key_Tab);
        QCOMPARE(drive::focused(c), want);
    }
    QVERIFY(c.visibleNow());
}

QTEST_MAIN(ChoixTest)
#include "tst_choix.moc"
