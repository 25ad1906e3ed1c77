#pragma once
// The one router of user input: turns Qt's mouse and key events into the
// windows' event procedures, with twips coordinates, the mouse capture of the
// old platform, access keys, default and cancel buttons, menu shortcuts and
// the KeyPress procedure's replaceable character.
#include <QObject>
#include <QPointF>
#include <QPointer>

namespace rt {

class Control;
class Form;
class FormWindow;

class Router : public QObject {
    Q_OBJECT
public:
    static void install();
    static Router& instance();
    // A window went away: a press it held no longer captures the mouse.
    static void releaseCaptureOfUnloaded();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    Router() = default;
    struct Target {
        Form* form = nullptr;
        Control* control = nullptr;   // nullptr: the form's own client area
    };
    bool mouse(QObject* obj, QEvent* e, FormWindow* fw);
    bool key(QObject* obj, QEvent* e, FormWindow* fw);
    bool shortcutOverride(QEvent* e, FormWindow* fw);
    Target targetAt(QObject* obj, const QPointF& localPos, FormWindow* fw) const;
    void deliver(const Target& t, int which, int button, int shift, const QPointF& globalPos);
    bool accessKey(Form* form, QChar letter);
    bool menuShortcut(Form* form, QChar letter);

    Target capture_;
    bool captured_ = false;
    bool replaying_ = false;
    struct MouseStamp {
        int type = 0;
        quint64 time = 0;
        QPointF global;
        int button = 0;
        int buttons = 0;
        bool operator==(const MouseStamp&) const = default;
    };
    MouseStamp lastMouse_;
};

} // namespace rt
