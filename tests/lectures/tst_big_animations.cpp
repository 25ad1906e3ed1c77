/*
 * Drives the lecture window's animation timers by hand and checks where the galaxies, the flash
 * shape and the thrown ball stand after given numbers of ticks. Each test opens a lecture in a
 * fresh fakes::Session through bigtest::open and moves to a page with next or previous, so that
 * page's timer runs. It then calls tick() on that timer directly. Expected places are tables keyed
 * by a running tick count, and tickTo advances that count row by row. Other tests check that a
 * timer left behind on another page ignores ticks and that a page resumes where it was left.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/lectures/tst_big_support.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <algorithm>

using bigtest::Lecture;

namespace {

FrmBig& big() { return FrmBig::get(); }

struct Tops {
    // Total ticks since the page was reached, not ticks since the previous row.
    int tick;
    float first, second;   // ImGalac1, ImGalac2
};

// Ticks until done equals tick and leaves done there, so the next table row continues from it. For
// example, done 2 and tick 160 give 158 ticks, and a row not above done ticks nothing.
void tickTo(rt::Timer& timer, int& done, int tick)
{
    for (; done < tick; ++done)
        timer.tick();
}

} // namespace

class BigAnimationsTest : public QObject {
    Q_OBJECT
private slots:
    void expansionCycles();
    void expansionGoesOnFromWhereTheContractionStopped();
    void flashSwellsAboutItsMiddle();
    void ballIsThrownAndFallsBack();
    void ballStaysWithinItsRangeOverManyThrows();
    void ballCarriesOnAfterTheWindowIsOpenedAgain();
    void contractionCycles();
    void leavingAPageFreezesItsAnimation();
};

// Page 2 of the Big Bang lecture runs Timer2.
void BigAnimationsTest::expansionCycles()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang));
    bigtest::next();
    // From the stored places the first cycle ends at the 161st tick; later
    // cycles start 360 twips apart and last 156 ticks.
    const Tops expected[] = {
        {1, 2075, 2410},   {2, 2065, 2420},   {160, 485, 4000},   {161, 2085, 2445}, {162, 2075, 2455},
        {316, 535, 3995},  {317, 2085, 2445}, {472, 535, 3995},   {473, 2085, 2445},
    };
    // Per tick the first galaxy rises 10 twips and the second sinks 10. From tick 1 at 2075/2410,
    // tick 160 gives 2075-1590=485 and 2410+1590=4000, and tick 161 jumps back to 2085/2445.
    int done = 0;
    for (const Tops& t : expected) {
        tickTo(big().Timer2, done, t.tick);
        QCOMPARE(big().ImGalac1.top(), t.first);
        QCOMPARE(big().ImGalac2.top(), t.second);
        QCOMPARE(big().ImGalac1.left(), 420.0f);
        // The galaxies only move vertically.
        QCOMPARE(big().ImGalac2.left(), 420.0f);
    }
}

void BigAnimationsTest::expansionGoesOnFromWhereTheContractionStopped()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future));
    // Page 6 runs Timer5; 50 ticks take the galaxies from 1000/4000 to 1500/3500.
    bigtest::next(5);   // page 6: the contraction
    for (int i = 0; i < 50; ++i)
        big().Timer5.tick();
    QCOMPARE(big().ImGalac1.top(), 1500.0f);
    QCOMPARE(big().ImGalac2.top(), 3500.0f);
    // Going back through pages 5 and 4 leaves the galaxies untouched, so the expansion starts from
    // the contraction's places.
    bigtest::previous(3);   // page 3: the expansion
    QVERIFY(big().Timer2.running());
    QCOMPARE(big().ImGalac1.top(), 1500.0f);
    QCOMPARE(big().ImGalac2.top(), 3500.0f);
    int done = 0;
    // From 1500 the first galaxy rises 10 per tick: 1500-500=1000 at tick 50, then the usual reset
    // place at tick 51.
    const Tops expected[] = {{1, 1490, 3510}, {50, 1000, 4000}, {51, 2085, 2445}, {52, 2075, 2455}};
    for (const Tops& t : expected) {
        tickTo(big().Timer2, done, t.tick);
        QCOMPARE(big().ImGalac1.top(), t.first);
        QCOMPARE(big().ImGalac2.top(), t.second);
    }
}

void BigAnimationsTest::flashSwellsAboutItsMiddle()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang));
    bigtest::next(2);
    rt::Shape& flash = big().Shape;
    QVERIFY(flash.visible());
    QCOMPARE(big().Timer3.interval(), 150);
    // First cycle from the stored box, then 8-tick cycles from the reset box.
    for (int tick = 1; tick <= 24; ++tick) {
        big().Timer3.tick();
        float height, top;
        if (tick < 8) {
            height = 135 + 120 * tick;
            top = 2460 - 60 * tick;
        } else {
            // Tick 8 gives 0 (height 120, top 2460) and tick 15 gives 7 (height 960, top 2040).
            // The largest box is 975 at tick 7, which is within the two bounds checked below.
            const int inCycle = (tick - 8) % 8;   // 0: just reset
            height = 120 + 120 * inCycle;
            top = 2460 - 60 * inCycle;
        }
        QCOMPARE(flash.height(), height);
        QCOMPARE(flash.top(), top);
        QCOMPARE(flash.left(), -120.0f);
        QCOMPARE(flash.width(), 1695.0f);
        QVERIFY(flash.height() <= 1000);
        QVERIFY(flash.top() >= 2040);
    }
}

void BigAnimationsTest::ballIsThrownAndFallsBack()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future));
    bigtest::next(3);
    QVERIFY(big().ImBalle.visible() && big().ImSol.visible());
    QCOMPARE(big().PosBalle, 0);
    QCOMPARE(big().VitBalle, std::int16_t(150));
    struct Step {
        int tick;
        float top;
        std::int32_t pos;
        std::int16_t vit;
    };
    // Each tick PosBalle drops by VitBalle, VitBalle drops by 8 and top is 2835+PosBalle. For
    // example, tick 2 gives -150-142=-292 and top 2543. At tick 38 the speed is set back to 150
    // instead of reaching -154.
    const Step expected[] = {
        {1, 2685, -150, 142},   {2, 2543, -292, 134},  {3, 2409, -426, 126}, {4, 2283, -552, 118},
        {19, 1353, -1482, -2},  {37, 2613, -222, -146}, {38, 2759, -76, 150},
    };
    int done = 0;
    // A smaller top is higher on screen, so the peak is the minimum, starting from the resting
    // top.
    float highest = 2835;
    for (const Step& step : expected) {
        for (; done < step.tick; ++done) {
            big().Timer4.tick();
            highest = std::min(highest, big().ImBalle.top());
        }
        QCOMPARE(big().ImBalle.top(), step.top);
        QCOMPARE(big().PosBalle, step.pos);
        QCOMPARE(big().VitBalle, step.vit);
        QCOMPARE(big().ImBalle.left(), 600.0f);
    }
    QCOMPARE(highest, 1353.0f);
    // The second throw lands at the 77th tick.
    for (; done < 76; ++done)
        big().Timer4.tick();
    // One tick before the landing the ball is still in flight.
    QVERIFY(big().VitBalle != 150);
    big().Timer4.tick();
    // The second throw starts at 2 rather than 0 or -76.
    QCOMPARE(big().PosBalle, 2);
    QCOMPARE(big().VitBalle, std::int16_t(150));
}

void BigAnimationsTest::ballStaysWithinItsRangeOverManyThrows()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future));
    bigtest::next(3);
    // lowest starts at 0 and only grows, so it ends as the largest top seen.
    float highest = 2835, lowest = 0;
    std::int32_t lowStart = 0, highStart = 0;
    for (int i = 0; i < 20000; ++i) {
        big().Timer4.tick();
        highest = std::min(highest, big().ImBalle.top());
        lowest = std::max(lowest, big().ImBalle.top());
        // A speed of 150 marks the tick a throw starts, so only starting positions are recorded.
        if (big().VitBalle == 150) {
            lowStart = std::min(lowStart, big().PosBalle);
            highStart = std::max(highStart, big().PosBalle);
        }
    }
    // 1219 and 2851 are 2835-1616 and 2835+16, the tops matching the extreme positions.
    QVERIFY(highest >= 1219);
    QVERIFY(lowest <= 2851);
    QVERIFY(lowStart >= -134);
    QVERIFY(highStart <= 16);
}

void BigAnimationsTest::ballCarriesOnAfterTheWindowIsOpenedAgain()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future));
    bigtest::next(3);
    for (int i = 0; i < 10; ++i)
        big().Timer4.tick();
    const std::int32_t kept = big().PosBalle;
    // With the steps above, ten ticks give -(150+142+…+78)=-1140.
    QVERIFY(kept < -1000);
    QVERIFY(big().VitBalle != 150);
    drive::click(big().Command3);

    QVERIFY(bigtest::open(Lecture::Future));
    // Reopening resets the speed but keeps PosBalle.
    QCOMPARE(big().VitBalle, std::int16_t(150));
    bigtest::next(3);
    // At its resting place until the first tick, then higher than it was left.
    QCOMPARE(big().ImBalle.top(), 2835.0f);
    big().Timer4.tick();
    QCOMPARE(big().PosBalle, kept - 150);
    QCOMPARE(big().ImBalle.top(), float(kept - 150 + 2835));
    // However high it went, it comes back down and is thrown again.
    int ticks = 0;
    // The bound keeps a ball that never lands from hanging the test.
    while (big().VitBalle != 150 && ticks < 1000) {
        big().Timer4.tick();
        ++ticks;
    }
    QVERIFY(ticks < 1000);
    QVERIFY(big().ImBalle.top() > 2700);
}

void BigAnimationsTest::contractionCycles()
{
    // Page 6 is reached from either side; both place the galaxies afresh.
    for (bool fromTheEnd : {false, true}) {
        fakes::Session s;
        QVERIFY(bigtest::open(Lecture::Future));
        bigtest::next(2);
        // Moving the galaxies on page 3 first shows that page 6 does not start from the
        // expansion's places.
        for (int i = 0; i < 30; ++i)
            big().Timer2.tick();
        bigtest::next(3);
        if (fromTheEnd) {
            for (int i = 0; i < 40; ++i)
                big().Timer5.tick();
            bigtest::next();
            bigtest::previous();
        }
        QCOMPARE(big().ImGalac1.top(), 1000.0f);
        QCOMPARE(big().ImGalac2.top(), 4000.0f);
        // Both tops move 10 per tick toward each other: 1000+1200=2200 at tick 120, reset at 121,
        // then a 121-tick cycle.
        const Tops expected[] = {{1, 1010, 3990}, {120, 2200, 2800}, {121, 1000, 4000}, {241, 2200, 2800},
                                 {242, 1000, 4000}};
        int done = 0;
        for (const Tops& t : expected) {
            tickTo(big().Timer5, done, t.tick);
            QCOMPARE(big().ImGalac1.top(), t.first);
            QCOMPARE(big().ImGalac2.top(), t.second);
        }
    }
}

void BigAnimationsTest::leavingAPageFreezesItsAnimation()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang));
    bigtest::next();
    // Five ticks take the galaxies to 2035/2450.
    for (int i = 0; i < 5; ++i)
        big().Timer2.tick();
    bigtest::next();   // page 3: the flash
    for (int i = 0; i < 3; ++i)
        big().Timer3.tick();
    // Ticks of a stopped timer do nothing.
    big().Timer2.tick();
    QCOMPARE(big().ImGalac1.top(), 2035.0f);
    QCOMPARE(big().ImGalac2.top(), 2450.0f);
    bigtest::next();   // page 4: the galaxies where they were left
    QCOMPARE(big().ImGalac1.top(), 2035.0f);
    QCOMPARE(big().ImGalac2.top(), 2450.0f);
    // Timer3 is stopped here, so the height stays 135+120·3=495.
    big().Timer3.tick();
    QCOMPARE(big().Shape.height(), 495.0f);
    bigtest::previous();   // page 3: the flash where it was left
    QCOMPARE(big().Shape.height(), 495.0f);
    QCOMPARE(big().Shape.top(), 2280.0f);
    // Tick 4 of the first cycle gives 135+480=615, so the flash resumes rather than restarting.
    big().Timer3.tick();
    QCOMPARE(big().Shape.height(), 615.0f);
}

QTEST_MAIN(BigAnimationsTest)
#include "tst_big_animations.moc"
