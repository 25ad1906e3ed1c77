#pragma once
// Controls: what every kind shares. A control object lives as long as its
// window object. It keeps its row of the window's table as written (stored())
// and beside it what changes at run time (state()), reset from the row at each
// load. Every property access loads the window when it is not loaded (the
// hidden load), just as touching a control of an unloaded window did on the
// old platform. The kinds themselves, and their views, are in runtime/kinds/.
#include "runtime/control_def.h"
#include "runtime/events.h"

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace rt {

class ControlView;
class Form;

// A control of a window. Each kind derives from this and answers for itself
// what the input routing needs to know of it, what its access key does, and
// which view shows it (runtime/kinds/control_view.h). Nothing outside a kind
// asks which kind a control is.
class Control {
public:
    Control(Form* form, ControlDef def);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return def_.name; }
    Form& form() const { return *form_; }
    Control* container() const { return def_.container; }
    const ControlDef& stored() const { return def_; }

    float left();
    float top();
    float width();
    float height();
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);

    bool visible();
    void setVisible(bool v);
    bool enabled();
    void setEnabled(bool v);
    QString toolTip();
    void setToolTip(const QString& t);
    uint32_t foreColor();
    void setForeColor(uint32_t c);
    uint32_t backColor();
    void setBackColor(uint32_t c);
    void setFocus();

    // Event procedures.
    Proc Click;
    Proc DblClick;
    MouseProc MouseDown;
    MouseProc MouseUp;
    MouseProc MouseMove;
    KeyProc KeyPress;

    // ---- for the runtime: no hidden load here ----
    ControlState& state() { return cur_; }
    const ControlState& state() const { return cur_; }
    QWidget* widget() const { return widget_; }
    void setWidget(QWidget* w) { widget_ = w; }
    // Painted by its container, behind the windowed controls.
    virtual bool isLightweight() const { return false; }
    // Holds other controls.
    virtual bool isContainer() const { return false; }
    // Of the lightweight kinds, labels and images take the mouse; shapes and lines don't.
    virtual bool takesMouse() const { return false; }
    // An item of the window's menu bar.
    virtual bool isMenuItem() const { return false; }
    // A push button: Enter presses the focused one, and only buttons are a
    // window's default or cancel button.
    virtual bool isButton() const { return false; }
    // Whether this kind takes the focus at all.
    virtual bool focusable() const { return false; }
    bool canTakeFocus() const;
    bool shownOnScreen() const;   // itself and every container visible
    QRect pixelRect() const;      // within its container
    Picture currentPicture() const { return cur_.picture; }
    // Its own font, else its window's.
    QFont screenFont() const;
    // The caption as drawn: the symbols of a symbol font, no access-key marks.
    QString shownCaption() const;
    // Its own mouse pointer; only for a control that has one.
    QCursor mouseCursor() const;
    void resetState();
    // Pushes the state to the view when there is one.
    void refresh();
    // What shows the control in its window. Not part of its state: a const
    // control still builds, paints and gets its view ready.
    virtual ControlView& view() const = 0;

    // ---- keys ----
    // The letter that with Alt acts on this control, or a null QChar.
    virtual QChar accessKey() const;
    // Does what the access key does to this kind; false when it does nothing,
    // and the search for the letter goes on.
    virtual bool pressAccessKey() { return false; }
    // Whether Ctrl with this letter (lower case) is this control's shortcut.
    virtual bool answersShortcut(QChar) const { return false; }

protected:
    void touch();                 // loads the window when needed
    // Gives the focus to the control that follows this one in tab order.
    void passFocusOn();

private:
    Form* form_;
    const ControlDef def_;
    ControlState cur_;
    QPointer<QWidget> widget_;
};

} // namespace rt
