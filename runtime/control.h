#pragma once
// Controls: the model side. A control object lives as long as its window
// object; its properties are reset from the stored definition at each load.
// Every property access loads the window when it is not loaded (the hidden
// load), just as touching a control of an unloaded window did on the old
// platform.
#include "runtime/events.h"
#include "runtime/look.h"
#include "runtime/picture.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include <QWidget>

namespace rt {

class Form;

enum class Kind {
    Label, CommandButton, Image, TextBox, ComboBox, ListBox, CheckBox, OptionButton,
    Frame, PictureBox, Shape, Line, Timer, Menu, TabStrip, Slider
};

enum class Align { Left, Right, Center };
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

class Control {
public:
    Control(Form* form, Kind kind, ControlDef def);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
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
    ControlDef& state() { return cur_; }
    const ControlDef& state() const { return cur_; }
    QWidget* widget() const { return widget_; }
    void setWidget(QWidget* w) { widget_ = w; }
    bool isLightweight() const;
    bool isContainer() const;
    bool takesMouse() const;      // labels and images do, shapes and lines don't
    bool canTakeFocus() const;
    bool shownOnScreen() const;   // itself and every container visible
    QRect pixelRect() const;      // within its container
    Picture currentPicture() const { return picture_; }
    virtual void resetState();
    // Pushes the state to the view when there is one.
    void refresh();

protected:
    void touch();                 // loads the window when needed
    Picture picture_;

private:
    Form* form_;
    Kind kind_;
    ControlDef def_;
    ControlDef cur_;
    QPointer<QWidget> widget_;
};

class Label : public Control {
public:
    Label(Form* f, ControlDef d) : Control(f, Kind::Label, std::move(d)) {}
    QString caption();
    void setCaption(const QString& c);
};

class CommandButton : public Control {
public:
    CommandButton(Form* f, ControlDef d) : Control(f, Kind::CommandButton, std::move(d)) {}
    QString caption();
    void setCaption(const QString& c);
    Picture picture();
    void setPicture(Picture p);
    // Value = True: runs Click inside the write, also when hidden.
    void setValue(bool v);
};

class Image : public Control {
public:
    Image(Form* f, ControlDef d) : Control(f, Kind::Image, std::move(d)) {}
    Picture picture();
    void setPicture(Picture p);
};

class TextBox : public Control {
public:
    TextBox(Form* f, ControlDef d) : Control(f, Kind::TextBox, std::move(d)) {}
    QString text();
    void setText(const QString& t);
};

class ComboBox : public Control {
public:
    ComboBox(Form* f, ControlDef d) : Control(f, Kind::ComboBox, std::move(d)) {}
    QString text();
    void setText(const QString& t);
    QStringList list();
    int listIndex();   // -1: none
};

class ListBox : public Control {
public:
    ListBox(Form* f, ControlDef d) : Control(f, Kind::ListBox, std::move(d)) {}
    QString text();    // the selected item
    QStringList list();
    int listIndex();
    void setListIndex(int i);
};

class CheckBox : public Control {
public:
    CheckBox(Form* f, ControlDef d) : Control(f, Kind::CheckBox, std::move(d)) {}
    QString caption();
    int value();
    // A change runs Click, as the user's own change does.
    void setValue(int v);
};

class OptionButton : public Control {
public:
    OptionButton(Form* f, ControlDef d) : Control(f, Kind::OptionButton, std::move(d)) {}
    bool value();
    void setValue(bool v);
};

class Frame : public Control {
public:
    Frame(Form* f, ControlDef d) : Control(f, Kind::Frame, std::move(d)) {}
    QString caption();
};

class PictureBox : public Control {
public:
    PictureBox(Form* f, ControlDef d) : Control(f, Kind::PictureBox, std::move(d)) {}
    Picture picture();
    void setPicture(Picture p);
};

class Shape : public Control {
public:
    Shape(Form* f, ControlDef d) : Control(f, Kind::Shape, std::move(d)) {}
};

class Line : public Control {
public:
    Line(Form* f, ControlDef d) : Control(f, Kind::Line, std::move(d)) {}
};

class Timer : public Control {
public:
    Timer(Form* f, ControlDef d) : Control(f, Kind::Timer, std::move(d)) {}
    int interval();
    void setInterval(int ms);
    // The procedure each tick runs.
    Proc Tick;
    // Runs one tick now, as the clock would: only while the window is loaded
    // and the timer enabled with an interval.
    void tick();
    bool running() const;   // no hidden load
};

class Menu : public Control {
public:
    Menu(Form* f, ControlDef d) : Control(f, Kind::Menu, std::move(d)) {}
    QString caption();
    void setCaption(const QString& c);
    bool checked();
    void setChecked(bool c);
    bool isSeparator() const { return stored().caption == QLatin1String("-"); }
};

class TabStrip : public Control {
public:
    TabStrip(Form* f, ControlDef d) : Control(f, Kind::TabStrip, std::move(d)) {}
    int selectedIndex();             // 1-based
    void setSelectedIndex(int i);    // runs Click when it changes
};

class Slider : public Control {
public:
    Slider(Form* f, ControlDef d) : Control(f, Kind::Slider, std::move(d)) {}
    int value();
    void setValue(int v);
    Proc Scroll;
};

} // namespace rt
