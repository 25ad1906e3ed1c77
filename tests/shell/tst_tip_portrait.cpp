/*
 * Checks the tip window's animated portrait against a fixed timeline by ticking its timer by hand.
 * A fake session supplies a program directory where the tips file is written, and the window is
 * shown through the driver. Time is a running total built from the Timer1 interval in force before
 * each tick. At each timeline row the test checks which of the three portrait controls is visible,
 * the bulb image, the next interval and, where given, the counter label. A second test seeds the
 * counter with trailing characters and checks that a single tick still turns the head.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "runtime/convert.h"
#include "shell/frmTip.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QFile>
#include <QTest>

namespace {

// Which of the three portrait controls is on screen: Lorentz1, Lorentz2 or Lorentz3.
enum class Face { Closed, Open, Turned };

// Expectations for the window after a given number of Timer1 ticks since Show; bulb is whether
// Image2 is visible.
struct Moment {
    int tick;
    int timeMs;          // since the load
    Face face;
    bool bulb;
    int interval;        // until the next tick
    const char* counter; // nullptr: not checked
};

// The portrait from the load to its second turned head.
const Moment kTimeline[] = {
    {0, 0, Face::Closed, false, 200, "gjklkllk"},
    {1, 200, Face::Open, false, 500, "1"},
    {2, 700, Face::Closed, false, 500, nullptr},
    {3, 1200, Face::Open, false, 100, nullptr},
    {4, 1300, Face::Closed, false, 100, nullptr},
    {5, 1400, Face::Open, false, 300, nullptr},
    {6, 1700, Face::Closed, false, 300, nullptr},
    {7, 2000, Face::Open, false, 200, nullptr},
    {8, 2200, Face::Closed, false, 200, "1"},
    {9, 2400, Face::Open, false, 500, "2"},
    {17, 4600, Face::Open, false, 500, "3"},
    {25, 6800, Face::Open, false, 500, "4"},
    {32, 8800, Face::Closed, false, 200, "4"},
    {33, 9000, Face::Turned, true, 1000, ""},
    {34, 10000, Face::Closed, false, 500, ""},
    {35, 10500, Face::Open, false, 100, ""},
    {36, 10600, Face::Closed, false, 100, nullptr},
    {37, 10700, Face::Open, false, 300, nullptr},
    {38, 11000, Face::Closed, false, 300, nullptr},
    {39, 11300, Face::Open, false, 200, nullptr},
    {40, 11500, Face::Closed, false, 200, ""},
    {41, 11700, Face::Open, false, 500, "1"},
    {72, 20300, Face::Closed, false, 200, "4"},
    {73, 20500, Face::Turned, true, 1000, ""},
    {74, 21500, Face::Closed, false, 500, ""},
};

// Gives readable names for failure messages; the "?" fallback is only reached for a value outside
// the enum.
const char* faceName(Face f)
{
    switch (f) {
    case Face::Closed: return "closed";
    case Face::Open: return "open";
    case Face::Turned: return "turned";
    }
    return "?";
}

} // namespace

class TipPortraitTest : public QObject {
    Q_OBJECT
private slots:
    void talksAndTurnsItsHeadOnTime();
    void theCounterIsReadLeniently();
};

// The timer is never driven by the clock in a Session, so every state change here comes from an
// explicit tick.
void TipPortraitTest::talksAndTurnsItsHeadOnTime()
{
    fakes::Session s;
    {
        // The inner block closes the file before Show, so the line is on disk when the window
        // reads it.
        QFile f(s.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Une astuce.\r\n");
    }
    // Show runs as an event procedure would, so the end rule applies after it as it does in the
    // program.
    drive::run([] { frmTip::get().Show(); });
    frmTip& tip = frmTip::get();
    QVERIFY(tip.visibleNow());

    int tick = 0;
    int time = 0;
    for (const Moment& m : kTimeline) {
        // Rows skip ticks, and the skipped ones still add their intervals. For example, tick 0
        // holds 200 ms and tick 1 holds 500 ms, so tick 2 is at 700 ms. A wrong interval anywhere
        // in a gap shows up as a time mismatch at the next row.
        while (tick < m.tick) {
            time += tip.Timer1.interval();
            tip.Timer1.tick();
            ++tick;
        }
        const QByteArray where = QByteArray("tick ") + QByteArray::number(tick);
        QVERIFY2(time == m.timeMs, where + " at " + QByteArray::number(time) + " ms");
        const bool closed = tip.Lorentz1.visible();
        const bool open = tip.Lorentz2.visible();
        const bool turned = tip.Lorentz3.visible();
        // The face is only read after this check, so a state with none or several portraits
        // visible fails here rather than being misnamed.
        QVERIFY2(int(closed) + int(open) + int(turned) == 1, where + ": exactly one portrait");
        // Given the check above, a face that is neither closed nor open must be turned.
        const Face face = closed ? Face::Closed : open ? Face::Open : Face::Turned;
        QVERIFY2(face == m.face, where + ": " + faceName(face) + ", expected " + faceName(m.face));
        QVERIFY2(tip.Image2.visible() == m.bulb, where + ": bulb");
        QVERIFY2(tip.Timer1.interval() == m.interval, where + ": interval " + QByteArray::number(tip.Timer1.interval()));
        if (m.counter)
            QVERIFY2(tip.Label3.caption() == QLatin1String(m.counter), where + ": counter " + tip.Label3.caption().toUtf8());
    }
}

// The tips file is created empty: it is opened for writing and closed with no bytes.
void TipPortraitTest::theCounterIsReadLeniently()
{
    fakes::Session s;
    {
        QFile f(s.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    drive::run([] { frmTip::get().Show(); });
    frmTip& tip = frmTip::get();
    // "4 x" reads as 4, so this pass is the fifth.
    tip.Label3.setCaption(QStringLiteral("4 x"));
    // The expectations mirror tick 33 of the timeline, where a counter of 4 led to the turned
    // face, a 1000 ms interval and an emptied counter.
    tip.Timer1.tick();
    QVERIFY(tip.Lorentz3.visible());
    QCOMPARE(tip.Timer1.interval(), 1000);
    QCOMPARE(tip.Label3.caption(), QString());
}

QTEST_MAIN(TipPortraitTest)
#include "tst_tip_portrait.moc"
