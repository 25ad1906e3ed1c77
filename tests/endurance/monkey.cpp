/*
 * Runs the random session and checks the rules after each event. play starts the program and a
 * zero-interval timer that calls topLevelStep on every pass of the main loop, until stopping_
 * makes it leave that loop. Each step does one random act, then counts coverage, watches for a
 * menu left open and runs the rules. When an act opens an event loop of its own (a message box, a
 * context menu), a single-shot pump timer fires inside that loop and calls step again, so events
 * go on flowing there and are counted against stuckAfter. broken_ keeps the first failure; once it
 * is set, stopping_ unwinds the inner loops and then the main one.
 */
#include "tests/endurance/monkey.h"

#include "runtime/program.h"
#include "tests/endurance/event_log.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace endurance {

Monkey::Monkey(const Options& o, Playground& ground, const Rules& rules)
    : opt_(o), ground_(ground), rules_(rules), dice_(o.seed)
{
}

QString Monkey::play()
{
    note(QStringLiteral("start of the program"));
    ground_.startProgram(dice_);
    QTimer driver;
    driver.setInterval(0);
    connect(&driver, &QTimer::timeout, this, [this] { topLevelStep(); });
    driver.start();
    // Returns once topLevelStep calls exit(0) after stopping_ is set.
    QApplication::exec();
    return broken_;
}

QString Monkey::coverage() const
{
    QString out = QStringLiteral("windows on screen (events):");
    for (const auto& [name, n] : windowsSeen_)
        out += QStringLiteral(" %1 %2").arg(name).arg(n);
    out += QStringLiteral("\nmessage boxes up (events):");
    for (const auto& [title, n] : boxesSeen_)
        out += QStringLiteral(" \"%1\" %2").arg(title).arg(n);
    return out;
}

void Monkey::topLevelStep()
{
    if (stopping_) {
        QApplication::exit(0);
        return;
    }
    // The program may end on its own, for example when its last window is closed; it is started
    // again with the same dice, so the run still depends only on the seed.
    if (rt::Program::instance().ended()) {
        note(QStringLiteral("the program has ended: start it again"));
        ground_.startProgram(dice_);
    }
    step();
}

void Monkey::step()
{
    ++done_;
    // The loop depth at entry: the pump acts only when it fires in a loop deeper than this one.
    const int loopLevel = QThread::currentThread()->loopLevel();
    long stepsInside = 0;
    // Fires inside an event loop that this event opens (a message box, a
    // context menu) and goes on sending events there until the loop ends.
    QTimer pump;
    pump.setSingleShot(true);
    pump.setInterval(0);
    // stepsInside and pump are captured by reference; this holds because the pump is stopped once
    // act returns, before both go out of scope.
    connect(&pump, &QTimer::timeout, this,
            [this, loopLevel, &stepsInside, &pump] { pumpInsideLoop(loopLevel, stepsInside, pump); });
    pump.start();
    act();
    pump.stop();

    for (rt::Form* f : rt::Program::instance().forms())
        if (f->visibleNow())
            ++windowsSeen_[f->name()];
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++boxesSeen_[w->windowTitle()];
    // An open menu takes all the input: it must not stay open for good.
    menuSteps_ = QApplication::activePopupWidget() ? menuSteps_ + 1 : 0;
    if (broken_.isEmpty() && menuSteps_ > opt_.stuckAfter) {
        broken_ = QStringLiteral("a menu stayed open through %1 events").arg(opt_.stuckAfter);
        log().report(broken_.toUtf8().constData());
    }
    if (broken_.isEmpty()) {
        // The rules are told whether rt::Program reports depth 0 and no message box is open.
        const bool settled = rt::Program::instance().depth() == 0 && openMessageBoxes() == 0;
        broken_ = rules_.check(settled);
        if (!broken_.isEmpty())
            log().report(broken_.toUtf8().constData());
    }
    // Takes effect on the next timer shot: topLevelStep exits the main loop, or pumpInsideLoop
    // closes the inner one.
    if (!broken_.isEmpty() || done_ >= opt_.events)
        stopping_ = true;
}

void Monkey::pumpInsideLoop(int loopLevel, long& stepsInside, QTimer& pump)
{
    // A step that opens a box runs its own nested step from here, which arms its own pump one
    // level deeper, so boxes opened inside boxes are driven the same way.
    if (QThread::currentThread()->loopLevel() > loopLevel) {
        if (!stopping_ && ++stepsInside > opt_.stuckAfter) {
            broken_ = QStringLiteral("a message box or menu stayed up through %1 events").arg(opt_.stuckAfter);
            log().report(broken_.toUtf8().constData());
            stopping_ = true;
        }
        if (stopping_) {
            // The run is over: let whatever opened the loop return.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(0);
        } else {
            step();
        }
    }
    // Rearmed on every shot, so it fires on each pass of the inner loop; step stops it once act
    // returns.
    pump.start();
}

void Monkey::act()
{
    // Out of 1000: 440 mouse, 270 key, 60 typing, 150 timer ticks, 40 time passing, 20 bringing a
    // window forward and 20 desktop closes, which become mouse events when desktop closes are off.
    const int r = roll(1000);
    if (r < 440)
        mouseEvent();
    else if (r < 710)
        keyEvent();
    else if (r < 770)
        typeText();
    else if (r < 920)
        tickTimer();
    else if (r < 960)
        passTime();
    else if (r < 980)
        activateSomeWindow();
    else if (opt_.desktopClose)
        closeByDesktop();
    else
        mouseEvent();
}

} // namespace endurance
