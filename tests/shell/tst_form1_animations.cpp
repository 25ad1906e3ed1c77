#define QTEST_QPA_MOUSE_HANDLING
#include "light/FrmEclairs.h"
#include "lorentz/FrmLorentzA.h"
#include "shell/FrmAbout.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

using form1test::choose;

namespace {

void showMain() { drive::run([] { Form1::get().Show(); }); }

using Size = std::pair<float, float>;

// Watches the main window's outer size as the quit sets it, step by step, and
// the caption it carries meanwhile.
class SizeRecorder : public QObject {
public:
    explicit SizeRecorder(Form1& f) : f_(f) { f.window()->installEventFilter(this); }
    std::vector<Size> sizes;
    QStringList titles;
    std::vector<bool> doorRaised;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            const Size now{f_.outerWidth(), f_.outerHeight()};
            if (sizes.empty() || sizes.back() != now)
                sizes.push_back(now);
            titles << static_cast<QWidget*>(o)->windowTitle();
            doorRaised.push_back(f_.Image2.state().visible && !f_.Image5.state().visible);
        }
        return false;
    }

private:
    Form1& f_;
};

// The sizes the quit sets, one after another: the width of each step
// first, then its height, starting from whatever height the window had.
std::vector<Size> expectedSteps(float heightBefore)
{
    std::vector<Size> steps;
    float h = heightBefore;
    for (int i = 1; i <= 47; ++i) {
        const float w = 6000.0f - 100.0f * i;
        steps.push_back({w, h});
        h = 4700.0f - 100.0f * i;
        steps.push_back({w, h});
    }
    return steps;
}

// The platform may fold a few steps into one resize (heights below the
// frame's minimum), so what was seen must be a part of the steps, in order,
// with every width of them.
[[nodiscard]] bool checkShrink(const SizeRecorder& rec, float heightBefore)
{
    const std::vector<Size> steps = expectedSteps(heightBefore);
    size_t at = 0;
    for (const Size& seen : rec.sizes) {
        while (at < steps.size() && steps[at] != seen)
            ++at;
        HELPER_VERIFY2(at < steps.size(),
                       qPrintable(QStringLiteral("unexpected size %1 x %2").arg(seen.first).arg(seen.second)));
    }
    for (int i = 1; i <= 47; ++i) {
        const float w = 6000.0f - 100.0f * i;
        HELPER_VERIFY2(std::any_of(rec.sizes.begin(), rec.sizes.end(), [w](const Size& z) { return z.first == w; }),
                       qPrintable(QStringLiteral("width %1 never set").arg(w)));
    }
    HELPER_VERIFY(std::find(rec.sizes.begin(), rec.sizes.end(), Size{5000, 3700}) != rec.sizes.end());
    HELPER_VERIFY(!rec.titles.isEmpty());
    for (const QString& t : rec.titles)
        HELPER_COMPARE(t, QStringLiteral("That's All Folks!"));
    Form1& f = Form1::get();
    HELPER_COMPARE(Size(f.outerWidth(), f.outerHeight()), Size(1300, 0));
    return true;
}

// Ticks the ship's timer n times, as the clock would between user events.
void tick(int n)
{
    for (int k = 0; k < n; ++k)
        Form1::get().Timer1.tick();
}

} // namespace

class Form1AnimationsTest : public QObject {
    Q_OBJECT
private slots:
    void creditLineChangesColourAndSendsTheShipOnce();
    void shipFliesOncePerLoad();
    void menuQuitShrinksThenEnds();
    void doorQuitsWhereverItIsReleased();
    void aboutBoxByTheButtonBlocksBothQuits();
};

void Form1AnimationsTest::creditLineChangesColourAndSendsTheShipOnce()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        QCOMPARE(f.Image6.left(), -10000.0f);
        QCOMPARE(f.Image6.top(), 2040.0f);
        QVERIFY(!f.Timer1.running());
        QCOMPARE(f.Timer1.interval(), 50);
        tick(5);
        QCOMPARE(f.Image6.left(), -10000.0f);

        drive::press(f.DorvRouge, b);
        QVERIFY(f.DorvJaune.visible() && !f.DorvRouge.visible());
        QVERIFY(f.Timer1.running());
        drive::release(f.DorvRouge, b);
        QVERIFY(f.DorvRouge.visible() && !f.DorvJaune.visible());
        QVERIFY(f.Timer1.running());

        // Tick by tick: 300 twips each, first in sight at tick 31, last at 53,
        // at rest at 10100 after tick 67.
        for (int k = 1; k <= 70; ++k) {
            tick(1);
            const float expected = k <= 67 ? -10000.0f + 300.0f * k : 10100.0f;
            QCOMPARE(f.Image6.left(), expected);
            const bool inSight = f.Image6.left() + f.Image6.width() > 0 && f.Image6.left() < f.scaleWidth();
            QCOMPARE(inSight, k >= 31 && k <= 53);
        }
        QVERIFY(f.Timer1.running());
        QCOMPARE(f.Image6.top(), 2040.0f);
    }
}

void Form1AnimationsTest::shipFliesOncePerLoad()
{
    fakes::Session s;
    showMain();
    Form1& f = Form1::get();
    drive::click(f.DorvRouge);
    tick(10);
    QCOMPARE(f.Image6.left(), -7000.0f);
    // A second press in flight only changes the colours.
    drive::press(f.DorvRouge, Qt::RightButton);
    QCOMPARE(f.Image6.left(), -7000.0f);
    QVERIFY(f.DorvJaune.visible());
    drive::release(f.DorvRouge, Qt::RightButton);
    tick(100);
    QCOMPARE(f.Image6.left(), 10100.0f);
    drive::click(f.DorvRouge);
    tick(5);
    QCOMPARE(f.Image6.left(), 10100.0f);

    // Leaving in mid-flight and coming back parks it again, and it can fly anew.
    drive::run([] { Form1::get().Unload(); FrmEclairs::get().Show(); });
    drive::run([] { FrmEclairs::get().Unload(); Form1::get().Show(); });
    QCOMPARE(f.Image6.left(), -10000.0f);
    QVERIFY(!f.Timer1.running());
    QVERIFY(f.DorvRouge.visible() && !f.DorvJaune.visible());
    drive::press(f.DorvRouge);   // still held: the ship goes all the same
    tick(2);
    QCOMPARE(f.Image6.left(), -9400.0f);
    drive::release(f.DorvRouge);
}

void Form1AnimationsTest::menuQuitShrinksThenEnds()
{
    // From the window's own size, and from any other size it was given.
    for (float before : {0.0f, 2500.0f}) {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        FrmLorentzA::get().Show();
        drive::activate(f);
        if (before > 0) {
            f.setWidth(before);
            f.setHeight(before);
        }
        const float heightBefore = f.height();
        SizeRecorder rec(f);
        QVERIFY(choose(f.fdf));
        QVERIFY(s.ended());
        QCOMPARE(s.ends, 1);
        QVERIFY(checkShrink(rec, heightBefore));
        // Everything closed with it.
        QVERIFY(!f.isLoaded() && !FrmLorentzA::get().isLoaded());
    }
}

void Form1AnimationsTest::doorQuitsWhereverItIsReleased()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        fakes::Session s;
        showMain();
        Form1& f = Form1::get();
        drive::press(f.Image2, b);
        QVERIFY(f.Image5.visible() && !f.Image2.visible());
        QVERIFY(!s.ended());
        SizeRecorder rec(f);
        const float heightBefore = f.height();
        drive::releaseAt(f, 100, 3000, b);   // far from the door
        QVERIFY(s.ended());
        // The door is back up before the first step.
        QVERIFY(!rec.doorRaised.empty());
        QVERIFY(std::all_of(rec.doorRaised.begin(), rec.doorRaised.end(), [](bool up) { return up; }));
        QVERIFY(checkShrink(rec, heightBefore));
    }
}

void Form1AnimationsTest::aboutBoxByTheButtonBlocksBothQuits()
{
    fakes::Session s;
    showMain();
    Form1& f = Form1::get();
    const QString caption = f.caption();
    const float width = f.width();
    drive::click(f.Command4);
    QVERIFY(!f.enabledNow());
    choose(f.fdf);
    drive::press(f.Image2);
    drive::release(f.Image2);
    QVERIFY(!s.ended());
    QVERIFY(f.Image2.visible() && f.Image5.visible());
    QCOMPARE(f.caption(), caption);
    QCOMPARE(f.width(), width);
    // Opened from the menu, the about box leaves both ways open.
    drive::run([&] { f.setEnabled(true); FrmAbout::get().Unload(); });
    QVERIFY(choose(f.fj));
    QVERIFY(FrmAbout::get().visibleNow());
    QVERIFY(choose(f.fdf));
    QVERIFY(s.ended());
}

QTEST_MAIN(Form1AnimationsTest)
#include "tst_form1_animations.moc"
