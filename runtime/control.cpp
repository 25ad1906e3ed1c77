#include "runtime/control.h"

#include "runtime/form.h"
#include "runtime/program.h"
#include "runtime/view.h"

namespace rt {

bool enabledChain(const Control* c);

Control::Control(Form* form, Kind kind, ControlDef def)
    : form_(form), kind_(kind), def_(std::move(def)), cur_(def_)
{
    form_->registerControl(this);
}

Control::~Control() = default;

void Control::touch() { form_->ensureLoaded(); }

void Control::resetState()
{
    cur_ = def_;
    picture_ = loadPicture(def_.picture);
}

void Control::refresh()
{
    if (form_->window())
        form_->window()->sync(*this);
}

bool Control::isLightweight() const
{
    switch (kind_) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Line:
        return true;
    default:
        return false;
    }
}

bool Control::isContainer() const { return kind_ == Kind::Frame || kind_ == Kind::PictureBox; }

bool Control::takesMouse() const { return kind_ == Kind::Label || kind_ == Kind::Image; }

bool Control::canTakeFocus() const
{
    switch (kind_) {
    case Kind::CommandButton:
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::PictureBox:
    case Kind::TabStrip:
    case Kind::Slider:
        return enabledChain(this) && shownOnScreen();
    default:
        return false;
    }
}

bool Control::shownOnScreen() const
{
    for (const Control* c = this; c; c = c->container())
        if (!c->cur_.visible)
            return false;
    return true;
}

bool enabledChain(const Control* c)
{
    for (; c; c = c->container())
        if (!c->state().enabled)
            return false;
    return true;
}

QRect Control::pixelRect() const
{
    return QRect(toPx(cur_.left), toPx(cur_.top), toPx(cur_.width), toPx(cur_.height));
}

float Control::left() { touch(); return cur_.left; }
float Control::top() { touch(); return cur_.top; }
float Control::width() { touch(); return cur_.width; }
float Control::height() { touch(); return cur_.height; }
void Control::setLeft(float v) { touch(); cur_.left = v; refresh(); }
void Control::setTop(float v) { touch(); cur_.top = v; refresh(); }
void Control::setWidth(float v) { touch(); cur_.width = v; refresh(); }
void Control::setHeight(float v) { touch(); cur_.height = v; refresh(); }

void Control::move(float left, float top)
{
    touch();
    cur_.left = left;
    cur_.top = top;
    refresh();
}

void Control::move(float left, float top, float width, float height)
{
    touch();
    cur_.left = left;
    cur_.top = top;
    cur_.width = width;
    cur_.height = height;
    refresh();
}

bool Control::visible() { touch(); return cur_.visible; }
void Control::setVisible(bool v) { touch(); cur_.visible = v; refresh(); }
bool Control::enabled() { touch(); return cur_.enabled; }
void Control::setEnabled(bool v) { touch(); cur_.enabled = v; refresh(); }
QString Control::toolTip() { touch(); return cur_.toolTip; }
void Control::setToolTip(const QString& t) { touch(); cur_.toolTip = t; refresh(); }
uint32_t Control::foreColor() { touch(); return cur_.foreColor; }
void Control::setForeColor(uint32_t c) { touch(); cur_.foreColor = c; refresh(); }
uint32_t Control::backColor() { touch(); return cur_.backColor; }
void Control::setBackColor(uint32_t c) { touch(); cur_.backColor = c; refresh(); }

void Control::setFocus()
{
    touch();
    if (form_->window())
        form_->window()->focusControl(*this);
}

QString Label::caption() { touch(); return state().caption; }
void Label::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }

QString CommandButton::caption() { touch(); return state().caption; }
void CommandButton::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }
Picture CommandButton::picture() { touch(); return picture_; }
void CommandButton::setPicture(Picture p) { touch(); picture_ = std::move(p); refresh(); }

void CommandButton::setValue(bool v)
{
    touch();
    if (v && Click)
        Program::instance().dispatch(Click);
}

Picture Image::picture() { touch(); return picture_; }
void Image::setPicture(Picture p) { touch(); picture_ = std::move(p); refresh(); }

QString TextBox::text() { touch(); return state().caption; }
void TextBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }

QString ComboBox::text() { touch(); return state().caption; }
void ComboBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }
QStringList ComboBox::list() { touch(); return state().items; }
int ComboBox::listIndex()
{
    touch();
    return int(state().items.indexOf(state().caption));
}

// A list box keeps its selection as index + 1 in `value`: 0 is no selection.
QString ListBox::text()
{
    touch();
    const int i = state().value - 1;
    return i >= 0 && i < state().items.size() ? state().items[i] : QString();
}
QStringList ListBox::list() { touch(); return state().items; }
int ListBox::listIndex() { touch(); return state().value - 1; }
void ListBox::setListIndex(int i)
{
    touch();
    if (state().value == i + 1)
        return;
    state().value = i + 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

QString CheckBox::caption() { touch(); return state().caption; }
int CheckBox::value() { touch(); return state().value; }
void CheckBox::setValue(int v)
{
    touch();
    if (state().value == v)
        return;
    state().value = v;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

bool OptionButton::value() { touch(); return state().value != 0; }
void OptionButton::setValue(bool v)
{
    touch();
    if ((state().value != 0) == v)
        return;
    state().value = v ? 1 : 0;
    if (v) {
        // One option of a container at a time.
        for (Control* c : form().controls())
            if (c != this && c->kind() == Kind::OptionButton && c->container() == container()) {
                c->state().value = 0;
                c->refresh();
            }
    }
    refresh();
    if (v && Click)
        Program::instance().dispatch(Click);
}

QString Frame::caption() { touch(); return state().caption; }

Picture PictureBox::picture() { touch(); return picture_; }
void PictureBox::setPicture(Picture p) { touch(); picture_ = std::move(p); refresh(); }

int Timer::interval() { touch(); return state().interval; }
void Timer::setInterval(int ms) { touch(); state().interval = ms; refresh(); }

bool Timer::running() const
{
    return form().isLoaded() && state().enabled && state().interval > 0;
}

void Timer::tick()
{
    if (running() && Tick)
        Program::instance().dispatchTick(Tick);
}

QString Menu::caption() { touch(); return state().caption; }
void Menu::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }
bool Menu::checked() { touch(); return state().checked; }
void Menu::setChecked(bool c) { touch(); state().checked = c; refresh(); }

int TabStrip::selectedIndex() { touch(); return state().value + 1; }
void TabStrip::setSelectedIndex(int i)
{
    touch();
    if (state().value == i - 1)
        return;
    state().value = i - 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

int Slider::value() { touch(); return state().value; }
void Slider::setValue(int v)
{
    touch();
    state().value = v;
    refresh();
}

} // namespace rt
