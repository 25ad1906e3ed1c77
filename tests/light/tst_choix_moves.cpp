#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmRebours.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmOmbre.h"
#include "runtime/convert.h"
#include "shell/Form1.h"
#include "tests/light/tst_choix_support.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <optional>

namespace {

enum class Edge { Top, Left };

struct Launch {
    const char* what;
    rt::CommandButton FrmChoix::*button;
    Edge edge;
    float start;
    float lastWritten;   // the last position set, short of the threshold
    rt::Form& (*target)();
};

template <class W>
rt::Form& formOf() { return W::get(); }

// Watches the target's load: the chooser must already be gone by then.
struct LoadWatch {
    std::optional<bool> chooserLoaded;
    explicit LoadWatch(rt::Form& target)
    {
        const rt::Proc own = target.Load;
        target.Load = [this, own] {
            chooserLoaded = FrmChoix::get().isLoaded();
            if (own)
                own();
        };
    }
};

} // namespace

class ChoixMovesTest : public QObject {
    Q_OBJECT
private slots:
    void slidesStopShortOfTheThresholdAndLaunch();
    void accessKeysAndTheFocusedButtonLaunch();
    void rollUpShrinksToTheTitleBarAndReturnsToMain();
    void rollUpFromThePointersWayIn();
};

void ChoixMovesTest::slidesStopShortOfTheThresholdAndLaunch()
{
    const Launch launches[] = {
        // Down to 7000: exactly, stepping over it, already there, already beyond.
        {"down, lands on 7000", &FrmChoix::Command1, Edge::Top, 1800, 6950, &formOf<FrmEclairs>},
        {"down, steps over 7000", &FrmChoix::Command1, Edge::Top, 1815, 6965, &formOf<FrmEclairs>},
        {"down, one step short", &FrmChoix::Command1, Edge::Top, 6950, 6950, &formOf<FrmEclairs>},
        {"down, at 7000", &FrmChoix::Command1, Edge::Top, 7000, 7000, &formOf<FrmEclairs>},
        {"down, beyond 7000", &FrmChoix::Command1, Edge::Top, 8000, 8000, &formOf<FrmEclairs>},
        // Up to -7000, the whole way from the bottom of a tall screen too.
        {"up", &FrmChoix::Command5, Edge::Top, 1800, -6950, &formOf<FrmRebours>},
        {"up from beyond the other threshold", &FrmChoix::Command5, Edge::Top, 8000, -6950, &formOf<FrmRebours>},
        {"up, steps over -7000", &FrmChoix::Command5, Edge::Top, 1815, -6985, &formOf<FrmRebours>},
        {"up, at -7000", &FrmChoix::Command5, Edge::Top, -7000, -7000, &formOf<FrmRebours>},
        // Right to 10000, left to -10000.
        {"right", &FrmChoix::Command3, Edge::Left, 2400, 9950, &formOf<FrmOmbre>},
        {"right, steps over 10000", &FrmChoix::Command3, Edge::Left, 2430, 9980, &formOf<FrmOmbre>},
        {"right, beyond 10000", &FrmChoix::Command3, Edge::Left, 12000, 12000, &formOf<FrmOmbre>},
        {"left", &FrmChoix::Command4, Edge::Left, 2400, -9950, &formOf<FrmConv>},
        {"left, steps over -10000", &FrmChoix::Command4, Edge::Left, 2415, -9985, &formOf<FrmConv>},
        {"left, at -10000", &FrmChoix::Command4, Edge::Left, -10000, -10000, &formOf<FrmConv>},
    };
    const QChar separator = rt::decimalSeparator();
    for (const Launch& l : launches) {
        const QByteArray what = QByteArray(l.what) + " (" + QString(separator).toLatin1() + ")";
        fakes::Session s;
        QVERIFY(choixtest::open());
        FrmChoix& c = FrmChoix::get();
        const auto place = [&] {
            if (l.edge == Edge::Top)
                c.setTop(l.start);
            else
                c.setLeft(l.start);
        };
        const float otherBefore = l.edge == Edge::Top ? c.left() : c.top();
        rt::Form& target = l.target();
        LoadWatch watch(target);

        // A desktop does not leave a window standing off the screen's top
        // or left edge: it pulls it back before any click can arrive. Such
        // a start is placed and launched in one procedure.
        if (l.start < 0) {
            drive::run([&] {
                place();
                (c.*l.button).setValue(true);
            });
        } else {
            place();
            drive::click(c.*l.button);
        }

        QVERIFY2(target.visibleNow(), what);
        QVERIFY2(watch.chooserLoaded == std::optional<bool>(false), what);
        // Never touched again once gone: no hidden load brings it back.
        QVERIFY2(!c.isLoaded(), what);
        QVERIFY2(!c.Timer1.running(), what);
        QVERIFY2(!s.ended(), what);
        const float moved = l.edge == Edge::Top ? c.outerTop() : c.outerLeft();
        const float other = l.edge == Edge::Top ? c.outerLeft() : c.outerTop();
        QVERIFY2(moved == l.lastWritten, what + QByteArray(": ") + QByteArray::number(moved));
        QVERIFY2(other == otherBefore, what);
        // Only the chosen window came up.
        const int shown = int(FrmEclairs::get().visibleNow()) + int(FrmOmbre::get().visibleNow()) +
                          int(FrmConv::get().visibleNow()) + int(FrmRebours::get().visibleNow()) +
                          int(Form1::get().visibleNow());
        QVERIFY2(shown == 1, what);
    }
}

void ChoixMovesTest::accessKeysAndTheFocusedButtonLaunch()
{
    struct Way {
        const char* what;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        rt::Form& (*target)();
        Edge edge;
        float lastWritten;
    };
    const Way ways[] = {
        {"Alt+D", {{Qt::Key_D, Qt::AltModifier}}, &formOf<FrmEclairs>, Edge::Top, 6950},
        {"Alt+R", {{Qt::Key_R, Qt::AltModifier}}, &formOf<FrmRebours>, Edge::Top, -6950},
        {"Tab, Enter", {{Qt::Key_Tab, {}}, {Qt::Key_Return, {}}}, &formOf<FrmEclairs>, Edge::Top, 6950},
        {"Tab x3, Space", {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Space, {}}},
         &formOf<FrmOmbre>, Edge::Left, 9950},
        {"Tab x4, Space", {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
                            {Qt::Key_Space, {}}},
         &formOf<FrmConv>, Edge::Left, -9950},
        {"Tab x5, Enter", {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
                            {Qt::Key_Tab, {}}, {Qt::Key_Return, {}}},
         &formOf<FrmRebours>, Edge::Top, -6950},
    };
    for (const Way& w : ways) {
        fakes::Session s;
        QVERIFY(choixtest::open());
        FrmChoix& c = FrmChoix::get();
        c.setTop(1800);
        c.setLeft(2400);
        for (const auto& [k, m] : w.keys)
            drive::key(c, k, m);
        QVERIFY2(w.target().visibleNow(), w.what);
        QVERIFY2(!c.isLoaded(), w.what);
        QCOMPARE(w.edge == Edge::Top ? c.outerTop() : c.outerLeft(), w.lastWritten);
    }
}

void ChoixMovesTest::rollUpShrinksToTheTitleBarAndReturnsToMain()
{
    struct Case {
        const char* what;
        std::optional<float> start;   // unset: the height the window opens with
        float lastWritten;
        bool click;                   // false: too short to show the cross, run the procedure itself
    };
    const Case cases[] = {
        {"as opened, passes below 450", std::nullopt, 460, true},
        {"lands on 450", 3500, 500, true},
        {"passes below 450 by 35", 3515, 465, true},
        {"one step from the end", 500, 500, false},
        {"already at 450", 450, 450, false},
    };
    const QChar separator = rt::decimalSeparator();
    for (const Case& k : cases) {
        const QByteArray what = QByteArray(k.what) + " (" + QString(separator).toLatin1() + ")";
        fakes::Session s;
        QVERIFY(choixtest::open());
        FrmChoix& c = FrmChoix::get();
        // The client area's 3135 twips plus the title bar and the frame.
        QCOMPARE(c.height(), 3510.0f);
        if (k.start)
            c.setHeight(*k.start);
        const float top = c.top(), left = c.left(), width = c.width();
        LoadWatch watch(Form1::get());

        if (k.click) {
            drive::moveOver(c.Image1);
            drive::click(c.Image2);
        } else {
            drive::run([&c] { c.Image2.Click(); });
        }

        QVERIFY2(Form1::get().visibleNow(), what);
        QVERIFY2(watch.chooserLoaded == std::optional<bool>(false), what);
        QVERIFY2(!c.isLoaded(), what);
        QVERIFY2(!s.ended(), what);
        QVERIFY2(c.outerHeight() == k.lastWritten, what + QByteArray(": ") + QByteArray::number(c.outerHeight()));
        // It shrinks towards its title bar: the top edge stays.
        QVERIFY2(c.outerTop() == top && c.outerLeft() == left && c.outerWidth() == width, what);
    }
}

void ChoixMovesTest::rollUpFromThePointersWayIn()
{
    // A click aimed at the cross brings the pointer over it first: the lit
    // twin comes forward and takes the click.
    fakes::Session s;
    QVERIFY(choixtest::open());
    FrmChoix& c = FrmChoix::get();
    drive::click(c.Image1);
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!c.isLoaded());
    // The main window loaded afresh: its start-up sound again.
    QCOMPARE(s.machine.sound->played.count(QStringLiteral("Vexlum.wav")), 2);
}

QTEST_MAIN(ChoixMovesTest)
#include "tst_choix_moves.moc"
