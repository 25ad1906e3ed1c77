#include "runtime/view.h"

#include "runtime/program.h"
#include "runtime/router.h"
#include "runtime/window_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace rt {

namespace {
const char* kControlProperty = "rtControl";
} // namespace

FormWindow::FormWindow(Form* form) : QWidget(nullptr), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(form->name());
}

FormWindow::~FormWindow() = default;

void FormWindow::standFor(QWidget* w, Control* c)
{
    w->setProperty(kControlProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(c)));
}

Control* FormWindow::controlOf(const QObject* o)
{
    for (; o; o = o->parent()) {
        if (qobject_cast<const FormWindow*>(o))
            return nullptr;
        const QVariant v = o->property(kControlProperty);
        if (v.isValid())
            return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}

ContainerWidget* FormWindow::containerOf(const QObject* o)
{
    return qobject_cast<ContainerWidget*>(const_cast<QObject*>(o));
}

FormWindow* FormWindow::windowOf(const QObject* o)
{
    for (; o; o = o->parent()) {
        if (auto* w = qobject_cast<FormWindow*>(const_cast<QObject*>(o)))
            return w->dismantled_ ? nullptr : w;
        // A window of its own (a message box, say) is not part of the window
        // that owns it; the popups of menus and combo boxes are.
        if (o->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(o);
            if (widget->isWindow() && widget->windowType() != Qt::Popup)
                return nullptr;
        }
    }
    return nullptr;
}

QWidget* FormWindow::containerWidgetFor(const Control* container) const
{
    if (!container)
        return client_;
    return container->widget();
}

void FormWindow::build()
{
    Router::install();
    const FormDef& d = form_->def();
    // Every window is a normal one to the window manager, those the taskbar
    // leaves out too (present()): a tool window type would be kept above all
    // the others and passed over when the keyboard falls back.
    Qt::WindowFlags flags = Qt::Window;
    if (d.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint;
        if (d.controlBox || !d.caption.isEmpty())
            flags |= Qt::WindowTitleHint;
        if (d.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(form_->caption());
    setFont(form_->screenFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(d.backColor));
    setPalette(pal);

    if (form_->hasMenu())
        buildMenuBar();
    client_ = new ContainerWidget(form_, nullptr, this);

    for (Control* c : form_->controls())
        c->view().build(*this);
    for (Control* c : form_->controls())
        sync(*c);
    restack();
    setTabOrder();
    applyGeometry();
}

void FormWindow::buildMenuBar()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    // The bar is grey right across, whatever the window's own colour.
    QPalette barPalette = menuBar_->palette();
    barPalette.setColor(QPalette::Window, toQColor(kButtonFace));
    barPalette.setColor(QPalette::Button, toQColor(kButtonFace));
    menuBar_->setPalette(barPalette);
    menuBar_->setAutoFillBackground(true);
    // Menus speak the desktop's font, not the window's.
    menuBar_->setFont(defaultFont());
}

void FormWindow::sync(Control& c)
{
    if (!dismantled_)
        c.view().sync(*this);
}

void FormWindow::restack()
{
    // Front-most first in the table: raise from the back to the front.
    const auto& all = form_->controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (QWidget* w = (*it)->widget())
            w->raise();
}

void FormWindow::setTabOrder()
{
    std::vector<Control*> order;
    for (Control* c : form_->controls())
        if (c->widget() && c->widget()->focusPolicy() != Qt::NoFocus)
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) {
        const int ia = a->stored().tabIndex < 0 ? 1 << 20 : a->stored().tabIndex;
        const int ib = b->stored().tabIndex < 0 ? 1 << 20 : b->stored().tabIndex;
        return ia < ib;
    });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

namespace {
// The client area in pixels for a form's outer size; never negative.
QSize clientPixels(const Form& form)
{
    const Form::Extents e = form.extents();
    return {std::max(0, toPx(form.outerWidth() - e.left - e.right)),
            std::max(0, toPx(form.outerHeight() - e.top - e.bottom))};
}
} // namespace

QSize FormWindow::pixelSize() const
{
    const QSize client = clientPixels(*form_);
    return {std::max(1, client.width()), std::max(1, client.height() + menuBarHeight())};
}

void FormWindow::applyGeometry()
{
    // A window on screen is seen at every step a procedure moves it through:
    // each one is given before the next is asked.
    const bool onScreen = isVisible() && !isMinimized();
    const QRect before = geometry();
    const QSize client = clientPixels(*form_);
    const QSize size = pixelSize();
    if (form_->def().border == Border::Sizable) {
        setMinimumSize(1, 1);
        resize(size);
    } else {
        setFixedSize(size);
    }
    move(toPx(form_->outerLeft()), toPx(form_->outerTop()));
    if (menuBar_)
        menuBar_->setGeometry(0, 0, size.width(), kMenuBarPx);
    client_->setGeometry(0, menuBarHeight(), std::max(client.width(), toPx(form_->def().clientWidth)),
                         std::max(client.height(), toPx(form_->def().clientHeight)));
    // Where the window manager keeps the window from going, the rest of the
    // procedure's steps go on at once.
    if (onScreen && geometry() != before && patience_.waitFor(Program::instance().procedureNumber()))
        patience_.heard(wm::awaitGeometry(this, geometry().size() != before.size()));
}

void FormWindow::present(bool firstTime)
{
    unminimise();
    // The pictures that will show are decoded while the window comes up; the
    // icon only for a window that comes on screen.
    for (const Control* c : form_->controls())
        if (const Picture pic = c->currentPicture(); pic && c->shownOnScreen())
            pic->prefetch();
    if (const char* icon = form_->def().icon; icon && windowIcon().isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(loadPicture(icon)->image())));
    const bool mapping = !isVisible();
    const FormDef& d = form_->def();
    if (mapping) {
        wm::beforeMap(this);
        if (!d.showInTaskbar || d.border == Border::FixedToolWindow)
            wm::keepOutOfTaskbar(this);
    }
    show();
    if (mapping)
        wm::watch(this);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    // While the window system maps the window, what shows gets ready for the
    // first paint.
    for (const Control* c : form_->controls())
        if (c->shownOnScreen() && c->pixelRect().isValid())
            c->view().prepareFirstPaint();
    if (!firstTime)
        return;
    Control* best = nullptr;
    for (Control* c : form_->controls())
        if (c->widget() && c->canTakeFocus() &&
            (!best || (c->stored().tabIndex >= 0 &&
                       (best->stored().tabIndex < 0 || c->stored().tabIndex < best->stored().tabIndex))))
            best = c;
    if (best)
        focusControl(*best);
}

void FormWindow::unminimise()
{
    // Brought forward, a minimised window comes back as it was, and so does
    // the window it belongs to, which window managers minimise it with.
    for (FormWindow* w = this; w; w = w->owner())
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

void FormWindow::bringForward()
{
    unminimise();
    raise();
    activateWindow();
}

void FormWindow::setOwner(FormWindow* owner)
{
    owner_ = owner;
    wm::setOwner(this, owner);
}

Form* FormWindow::activeForm()
{
    const FormWindow* w = windowOf(QApplication::activeWindow());
    return w ? w->form() : nullptr;
}

void FormWindow::focusControl(Control& c)
{
    if (QWidget* w = c.widget())
        w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::drawTransientLine(const DrawnLine& l) { client_->addTransientLine(l); }

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (dismantled_ || !form_)
        return;
    // A disabled window takes no input, and no window goes while a message
    // box is up.
    if (!form_->enabledNow() || Program::instance().boxUp())
        return;
    Form* f = form_;
    // The close box runs no procedure of the window: it only unloads it,
    // which also gives back the window it locked.
    Program::instance().dispatch([f] { f->Unload(); });
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || dismantled_ || !form_)
        return;
    form_->broughtForward();
    Program::instance().activated(*form_);
    // A window locked by another one hands the keyboard to that one, brought
    // forward, as desktops do for a window with a dialog of its own.
    if (form_->enabledNow() || Program::instance().boxUp())
        return;
    if (Form* holder = form_->lockHolder(); holder && holder->visibleNow() && holder->window())
        holder->window()->bringForward();
}

void FormWindow::dismantle()
{
    dismantled_ = true;
    for (QTimer* t : findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        t->stop();
    // Nothing a dying widget signals may reach the model any more.
    for (QObject* o : findChildren<QObject*>())
        o->disconnect(this);
    if (client_)
        client_->detach();
    const auto kids = findChildren<ContainerWidget*>();
    for (ContainerWidget* k : kids)
        k->detach();
    Router::releaseCaptureOfUnloaded();
    hide();
    form_ = nullptr;
    deleteLater();
}

} // namespace rt
