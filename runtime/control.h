#pragma once
// Controls: what every kind shares. A control object lives as long as its
// window object; its properties are reset from the stored definition at each
// load. Every property access loads the window when it is not loaded (the
// hidden load), just as touching a control of an unloaded window did on the
// old platform. The kinds themselves are in runtime/kinds/.
#include "runtime/events.h"
#include "runtime/look.h"
#include "runtime/picture.h"

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QPainter;

namespace rt {

class Form;
class FormWindow;

enum class Align { Left, Right, Center };
Qt::Alignment horizontalAlignment(Align a);
enum class ShapeKind { Rectangle, Oval };

class Control;

// One row of a window's control table. Designated initialisers must follow
// this order; leave out what the table leaves at the default.
struct ControlDef {
    QString name{};
    Control* container = nullptr;         // nullptr: the window (menus: the parent menu)
    float left = 0, top = 0, width = 0, height = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines
    QString caption{};                      // caption, or text of text and combo boxes
    const char* picture = nullptr;
    QStringList items{};                    // list and combo items, tab captions
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    bool graphical = false;               // command button with a picture above its caption
    bool isDefault = false;               // Enter presses it
    bool cancel = false;                  // Esc presses it
    int value = 0;                        // check box, option button, slider
    int min = 0, max = 10;                // slider
    int interval = 0;                     // timer, milliseconds
    Align alignment = Align::Left;
    bool transparent = false;             // BackStyle transparent
    std::optional<bool> border{};           // single-line border; unset: the kind's default
    uint32_t backColor = kNoColor;
    uint32_t foreColor = kNoColor;
    uint32_t borderColor = kNoColor;
    uint32_t fillColor = 0;
    bool filled = false;                  // shape with an opaque fill
    ShapeKind shape = ShapeKind::Rectangle;
    FontDef font{};
    QString toolTip{};
    const char* mouseIcon = nullptr;      // custom mouse pointer
    int hotX = 0, hotY = 0;               // its hot spot, pixels
    bool stretch = false;                 // image drawn to the control's size
    char shortcut = 0;                    // menu: Ctrl + this letter
    bool checked = false;                 // menu
};

// What of a control changes while its window is loaded: the properties the
// windows write and the user's own changes. Loading copies them from the
// table row (the picture at load only); everything else is read from the
// row itself.
struct ControlState {
    float left = 0, top = 0, width = 0, height = 0;
    QString caption{};                      // caption, or text of text and combo boxes
    Picture picture{};
    bool visible = true;
    bool enabled = true;
    int value = 0;                        // check box, option button, slider, list box, tab strip
    int interval = 0;                     // timer
    bool checked = false;                 // menu
    uint32_t backColor = kNoColor;
    uint32_t foreColor = kNoColor;
    QString toolTip{};

    // The row's values, no picture loaded.
    static ControlState of(const ControlDef& def);
};

// A control of a window. Each kind derives from this and answers for itself
// what the view and the input routing need to know of it: how it is drawn or
// which widget stands for it, how that widget follows the state, and what its
// access key does. Nothing outside a kind asks which kind a control is.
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
    virtual void resetState();
    // Pushes the state to the view when there is one.
    void refresh();

    // ---- the view of the control, built when its window loads ----
    virtual void buildView(FormWindow&) {}
    // Brings the view in step with the state.
    virtual void syncView(FormWindow&) {}
    // A lightweight control draws itself on its container's surface.
    virtual void paint(QPainter&) const {}
    // A container draws its own surface, under what it holds.
    virtual void paintSurface(QPainter&, const QWidget&) const {}
    // Gets ready for the first paint while the window system maps the window:
    // the fonts of what shows are loaded and labels laid out.
    virtual void prepareFirstPaint() const;
    // Gets ready, long before its window opens, for what the window's first
    // paint would pay for the first time: its font loaded and the glyphs of
    // its caption drawn once. Reads the state, changes nothing of it.
    virtual void prepareAhead() const;
    // A picture to draw on as on a window of the screen, for prepareAhead.
    static QImage surfaceLikeAWindow(QSize size);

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
    // Whether this kind takes the focus at all.
    virtual bool focusable() const { return false; }
    // Gives the focus to the control that follows this one in tab order.
    void passFocusOn();

private:
    Form* form_;
    const ControlDef def_;
    ControlState cur_;
    QPointer<QWidget> widget_;
};

} // namespace rt
