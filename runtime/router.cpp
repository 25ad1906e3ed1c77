#include "runtime/router.h"

#include "runtime/cp1252.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace rt {

namespace {

enum Which { Down, Up, Moved };

int buttonCode(Qt::MouseButtons b)
{
    int code = 0;
    if (b & Qt::LeftButton) code |= vbLeftButton;
    if (b & Qt::RightButton) code |= vbRightButton;
    if (b & Qt::MiddleButton) code |= vbMiddleButton;
    return code;
}

int shiftCode(Qt::KeyboardModifiers m)
{
    int code = 0;
    if (m & Qt::ShiftModifier) code |= vbShiftMask;
    if (m & Qt::ControlModifier) code |= vbCtrlMask;
    if (m & Qt::AltModifier) code |= vbAltMask;
    return code;
}

bool insideMenus(const QObject* o)
{
    for (; o; o = o->parent())
        if (qobject_cast<const QMenu*>(o) || qobject_cast<const QMenuBar*>(o))
            return true;
    return false;
}

QChar letterOf(const QKeyEvent* k)
{
    if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
        return QChar(char16_t('a' + (k->key() - Qt::Key_A)));
    if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
        return QChar(char16_t('0' + (k->key() - Qt::Key_0)));
    return QChar();
}

// The menu item a Ctrl+letter shortcut names, if any.
Control* menuWithShortcut(Form* form, QChar letter)
{
    for (Control* c : form->controls())
        if (c->answersShortcut(letter))
            return c;
    return nullptr;
}

// The default (Enter) or cancel (Esc) button that can be pressed now, if any.
Control* buttonFor(Form* form, bool ControlDef::*role)
{
    for (Control* c : form->controls())
        if (c->isButton() && c->stored().*role && c->shownOnScreen() && c->state().enabled)
            return c;
    return nullptr;
}

// The wheel turns only the control that has the keyboard: over any other it
// scrolls nothing and picks nothing. The open list of a combo box is the
// box's own and scrolls as usual.
bool wheelWithoutFocus(QObject* obj)
{
    auto* w = static_cast<QWidget*>(obj);
    if (w->window()->windowType() == Qt::Popup)
        return false;
    Control* c = FormWindow::controlOf(obj);
    QWidget* cw = c ? c->widget() : nullptr;
    if (!cw)
        return false;
    QWidget* focus = cw->window()->focusWidget();
    return !focus || (focus != cw && !cw->isAncestorOf(focus));
}

bool isMenuPath(Control* c)
{
    for (; c; c = c->container())
        if (!c->state().visible || !c->state().enabled)
            return false;
    return true;
}

} // namespace

Router& Router::instance()
{
    static Router* r = new Router;
    return *r;
}

void Router::install()
{
    static bool done = false;
    if (!done && qApp) {
        qApp->installEventFilter(&instance());
        done = true;
    }
}

void Router::releaseCaptureOfUnloaded()
{
    Router& r = instance();
    if (r.captured_ && r.capture_.form && !r.capture_.form->isLoaded())
        r.captured_ = false;
}

bool Router::eventFilter(QObject* obj, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    if (!obj->isWidgetType() || replaying_)
        return false;
    // A message box that came up took the mouse: a press held before it is over.
    if (Program::instance().boxUp())
        captured_ = false;
    FormWindow* fw = FormWindow::windowOf(obj);
    if (!fw || !fw->form())
        return false;
    Form* form = fw->form();
    // A disabled window takes no mouse or keyboard input at all: no context
    // menu either. A menu already open takes all the program's input and
    // must still be able to close. (While a message box is up, the box, being
    // modal, keeps all input from the windows.)
    if (!form->enabledNow()) {
        if (static_cast<QWidget*>(obj)->window()->windowType() == Qt::Popup)
            return false;
        return e->type() != QEvent::ShortcutOverride || (e->accept(), true);
    }
    if (insideMenus(obj))
        return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride: return shortcutOverride(e, fw);
    case QEvent::KeyPress: return key(obj, e, fw);
    case QEvent::Wheel: return wheelWithoutFocus(obj);
    case QEvent::KeyRelease:
    case QEvent::ContextMenu: return false;
    default: return mouse(obj, e, fw);
    }
}

Router::Target Router::targetAt(QObject* obj, const QPointF& localPos, FormWindow* fw) const
{
    Target t;
    t.form = fw->form();
    if (ContainerWidget* cw = FormWindow::containerOf(obj)) {
        if (Control* hit = cw->hitTest(localPos.toPoint()))
            t.control = hit;
        else
            t.control = cw->owner();
        return t;
    }
    t.control = FormWindow::controlOf(obj);
    return t;
}

void Router::deliver(const Target& t, int which, int button, int shift, const QPointF& globalPos)
{
    if (!t.form || !t.form->isLoaded() || !t.form->window())
        return;
    const MouseProc* proc = nullptr;
    QPointF local;
    if (!t.control) {
        proc = which == Down ? &t.form->MouseDown : which == Up ? &t.form->MouseUp : &t.form->MouseMove;
        local = t.form->window()->client()->mapFromGlobal(globalPos);
    } else {
        Control* c = t.control;
        proc = which == Down ? &c->MouseDown : which == Up ? &c->MouseUp : &c->MouseMove;
        if (c->isLightweight()) {
            if (QWidget* cw = t.form->window()->containerWidgetFor(c->container()))
                local = cw->mapFromGlobal(globalPos) - QPointF(c->pixelRect().topLeft());
        } else if (c->widget()) {
            local = c->widget()->mapFromGlobal(globalPos);
        }
    }
    if (!*proc)
        return;
    const MouseProc p = *proc;
    const float x = toTwips(local.x());
    const float y = toTwips(local.y());
    Program::instance().dispatch([p, button, shift, x, y] { p(button, shift, x, y); });
}

bool Router::mouse(QObject* obj, QEvent* e, FormWindow* fw)
{
    auto* me = static_cast<QMouseEvent*>(e);
    // An event a child ignored travels on to its parent: route it once.
    if (qobject_cast<FormWindow*>(obj))
        return false;
    // Qt hands an ignored press on to the parent as a copy: recognise it by
    // what it carries, not by its address.
    const MouseStamp stamp{int(e->type()), me->timestamp(), me->globalPosition(), int(me->button()), int(me->buttons())};
    if (stamp == lastMouse_)
        return false;
    lastMouse_ = stamp;
    const QPointF global = me->globalPosition();
    const int shift = shiftCode(me->modifiers());
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A button pressed while another is held goes where the mouse is
        // captured: each release then reaches the control its press reached.
        if (!captured_) {
            capture_ = targetAt(obj, me->position(), fw);
            captured_ = true;
        }
        const unsigned boxes = Program::instance().boxesRaised();
        deliver(capture_, Down, buttonCode(me->button()), shift, global);
        // A box the press raised took the mouse and, if the button is up
        // again, its release: the control never sees the press, so it is not
        // left drawn down waiting for a release that went elsewhere.
        if (Program::instance().boxesRaised() != boxes && !(QGuiApplication::mouseButtons() & me->button())) {
            captured_ = false;
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const Target t = captured_ ? capture_ : targetAt(obj, me->position(), fw);
        deliver(t, Moved, buttonCode(me->buttons()), shift, global);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const Target here = targetAt(obj, me->position(), fw);
        const Target t = captured_ ? capture_ : here;
        if (me->buttons() == Qt::NoButton)
            captured_ = false;
        deliver(t, Up, buttonCode(me->button()), shift, global);
        // Pictures, labels and the window's background click on the release
        // over the place that took the press; buttons click through Qt.
        const bool lightweight = !t.control || t.control->isLightweight() || t.control->isContainer();
        if (lightweight && me->button() == Qt::LeftButton && here.form == t.form && here.control == t.control &&
            t.form && t.form->isLoaded()) {
            const Proc click = t.control ? t.control->Click : t.form->Click;
            if (click)
                Program::instance().dispatch(click);
        }
        return false;
    }
    default:
        return false;
    }
}

bool Router::menuShortcut(Form* form, QChar letter)
{
    Control* c = menuWithShortcut(form, letter);
    if (!c)
        return false;
    if (isMenuPath(c))
        Program::instance().dispatch(c->Click);
    return true;
}

bool Router::accessKey(Form* form, QChar letter)
{
    for (Control* c : form->controls()) {
        if (c->accessKey() != letter || !c->shownOnScreen() || !c->state().enabled)
            continue;
        if (c->pressAccessKey())
            return true;
    }
    return false;
}

bool Router::shortcutOverride(QEvent* e, FormWindow* fw)
{
    auto* k = static_cast<QKeyEvent*>(e);
    Form* form = fw->form();
    const QChar letter = letterOf(k);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    bool ours = false;
    if (mods == Qt::ControlModifier && !letter.isNull()) {
        ours = menuWithShortcut(form, letter) != nullptr;
    } else if (mods == Qt::AltModifier && !letter.isNull()) {
        for (Control* c : form->controls())
            if (c->accessKey() == letter)
                ours = true;
    } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
        ours = true;
    }
    if (ours) {
        e->accept();
        return true;
    }
    return false;
}

bool Router::key(QObject* obj, QEvent* e, FormWindow* fw)
{
    auto* k = static_cast<QKeyEvent*>(e);
    Form* form = fw->form();
    const QChar letter = letterOf(k);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);

    if (mods == Qt::ControlModifier && !letter.isNull() && menuShortcut(form, letter))
        return true;
    if (mods == Qt::AltModifier && !letter.isNull())
        return accessKey(form, letter);

    Control* focused = FormWindow::controlOf(obj);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (focused && focused->isButton()) {
            Program::instance().dispatch(focused->Click);
            return true;
        }
        if (Control* c = buttonFor(form, &ControlDef::isDefault)) {
            Program::instance().dispatch(c->Click);
            return true;
        }
    }
    if (k->key() == Qt::Key_Escape) {
        if (Control* c = buttonFor(form, &ControlDef::cancel)) {
            Program::instance().dispatch(c->Click);
            return true;
        }
        return false;
    }

    if (!focused || !focused->KeyPress || (mods != Qt::NoModifier && mods != Qt::ShiftModifier))
        return false;
    // Tab and Shift+Tab move the focus; no procedure sees them.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    int code = -1;
    if (k->key() == Qt::Key_Backspace)
        code = 8;
    else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        code = 13;
    else if (k->text().size() == 1)
        code = cp1252Code(k->text().front());
    if (code < 0)
        return false;
    const int typed = code;
    const KeyProc proc = focused->KeyPress;
    Program::instance().dispatch([proc, &code] { proc(code); });
    if (code == typed)
        return false;
    if (code != 0 && !form->isLoaded())
        return true;
    if (code != 0) {
        // The procedure replaced the character: the control receives the new one.
        const QString text(cp1252Char(code));
        QKeyEvent replaced(QEvent::KeyPress, code == 8 ? Qt::Key_Backspace : 0, k->modifiers(), text);
        replaying_ = true;
        QApplication::sendEvent(obj, &replaced);
        replaying_ = false;
    }
    return true;
}

} // namespace rt
