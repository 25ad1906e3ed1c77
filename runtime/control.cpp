/*
 * Implements what all control kinds share. The public property accessors first call touch() to
 * load the window, then read or write cur_, and setters push each change to the window through
 * refresh(). The runtime members read cur_ directly and never load. cur_ starts from the row at
 * construction, and resetState copies the row again and also loads the picture. Focus checks walk
 * the container chain, so a disabled or hidden frame keeps every control inside it from taking the
 * focus.
 */
#include "runtime/control.h"

#include "runtime/caption.h"
#include "runtime/form.h"
#include "runtime/view.h"

namespace rt {

namespace {
// True only when this control and each container up to the window are enabled; a null control
// gives true.
bool enabledChain(const Control* c)
{
    for (; c; c = c->container())
        if (!c->state().enabled)
            return false;
    return true;
}
} // namespace

Control::Control(Form* form, ControlDef def)
    : form_(form), def_(std::move(def)), cur_(ControlState::of(def_))
{
    // This runs inside the base constructor, before the derived kind's constructor has run.
    form_->registerControl(this);
}

Control::~Control() = default;

void Control::touch() { form_->ensureLoaded(); }

void Control::resetState()
{
    cur_ = ControlState::of(def_);
    // The picture is loaded only here; ControlState::of leaves it empty.
    cur_.picture = loadPicture(def_.picture);
}

void Control::refresh()
{
    // When the form has no window, the change stays only in cur_.
    if (form_->window())
        form_->window()->sync(*this);
}

// Needs a kind that takes focus, an enabled chain and a visible chain, checked in that order.
bool Control::canTakeFocus() const { return focusable() && enabledChain(this) && shownOnScreen(); }

bool Control::shownOnScreen() const
{
    for (const Control* c = this; c; c = c->container())
        if (!c->cur_.visible)
            return false;
    return true;
}

QRect Control::pixelRect() const
{
    return QRect(toPx(cur_.left), toPx(cur_.top), toPx(cur_.width), toPx(cur_.height));
}

QString Control::shownCaption() const
{
    return isSymbolFont(def_.font) ? symbolText(cur_.caption) : plainCaption(cur_.caption);
}

// A font with no name counts as none of its own, so the window's font is used.
QFont Control::screenFont() const { return def_.font.name ? toQFont(def_.font) : form_->screenFont(); }

QCursor Control::mouseCursor() const
{
    const QImage img = loadPicture(def_.mouseIcon)->image();
    // The hot spot comes from the row, in pixels.
    return QCursor(QPixmap::fromImage(img), def_.hotX, def_.hotY);
}

QChar Control::accessKey() const { return rt::accessKey(cur_.caption); }

// Picks the smallest tabIndex strictly above this one among controls with a widget that can take
// focus. With indexes 1, 3 and 5, the control at 3 passes to 5. The one at 5 passes to none, since
// there is no wrap to the start, and an equal index is skipped.
void Control::passFocusOn()
{
    Control* next = nullptr;
    for (Control* k : form_->controls())
        if (k->widget() && k->canTakeFocus() && k->stored().tabIndex > def_.tabIndex &&
            (!next || k->stored().tabIndex < next->stored().tabIndex))
            next = k;
    if (next)
        next->widget()->setFocus(Qt::ShortcutFocusReason);
}

// Reading a property of an unloaded window loads it first.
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

// All four fields are set before the single refresh, so the view never sees a half-moved control.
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
    // Without a window, this call only loads it and does not move the focus.
    if (form_->window())
        form_->window()->focusControl(*this);
}

} // namespace rt
