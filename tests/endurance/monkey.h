#pragma once
// A random user: real Qt mouse and key events, sent through the windowing
// layer as a desktop would send them, to whatever windows, menus and message
// boxes are up, also while a message box or a menu runs its own event loop.
#include "tests/endurance/playground.h"
#include "tests/endurance/rules.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <map>
#include <random>

class QTimer;
class QWidget;
class QWindow;

namespace endurance {

struct Options {
    quint32 seed = 1;
    long events = 10000;
    // Message boxes are closed without sending them any input.
    bool leaveBoxes = false;
    // The desktop closes windows (a close box or Alt+F4), as a window manager would.
    bool desktopClose = true;
    // After this many events in a row with a message box or a menu up, it counts as stuck.
    int stuckAfter = 1000;
};

// The widget of a top-level window, or nullptr.
QWidget* widgetOf(const QWindow* window);

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(const Options& o, Playground& ground, const Rules& rules);
    // Plays until the events are spent or a rule breaks; the broken rule, or "".
    QString play();
    // Where the run went: the events each window was on screen for, and the
    // message boxes each title came up in.
    QString coverage() const;

private:
    void topLevelStep();
    // One event and the checks after it; runs nested while a box is up.
    void step();
    void act();
    void pumpInsideLoop(int loopLevel, long& stepsInside, QTimer& pump);

    // ---- the events ----
    void mouseEvent();
    void keyEvent();
    void typeText();
    void tickTimer();
    void passTime();
    void closeByDesktop();
    void activateSomeWindow();

    // ---- where events go ----
    std::vector<QWidget*> windowsOnScreen() const;
    QWidget* pickWindow();
    QPoint pickPoint(QWidget* top);
    QWindow* keyWindow();
    bool blockedByBox(QWidget* top) const;
    bool dismissIfBox(QWidget* top);
    void note(const QString& what);
    QString nameOf(QWidget* top) const;
    QString describe(QWidget* top, QPoint at) const;

    int roll(int n) { return int(dice_() % quint32(n)); }
    bool chance(int percent) { return roll(100) < percent; }

    Options opt_;
    Playground& ground_;
    const Rules& rules_;
    std::mt19937 dice_;
    long done_ = 0;
    QString broken_;
    bool stopping_ = false;
    long menuSteps_ = 0;
    std::map<QString, long> windowsSeen_;
    std::map<QString, long> boxesSeen_;
};

} // namespace endurance
