/*
 * Keeps the model side of one window: load state, visibility, enabled state, caption, outer
 * geometry in twips, and locks between windows. Loading fills these from the FormDef, builds the
 * FormWindow view, and only then runs Load. Unloading drops owned windows, dismantles the view and
 * lifts the locks this window held. Geometry getters first read back where the desktop put the
 * window, and setters push the result to the view.
 */
#include "runtime/form.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QGuiApplication>
#include <QScreen>

namespace rt {

Form::Form(FormDef def) : def_(std::move(def)) {}

Form::~Form()
{
    if (window_)
        destroyView();
}

void Form::registerControl(Control* c) { controls_.push_back(c); }

// Returns the first control with that name, or null when none matches.
Control* Form::control(const QString& name) const
{
    for (Control* c : controls_)
        if (c->name() == name)
            return c;
    return nullptr;
}

bool Form::hasMenu() const
{
    for (Control* c : controls_)
        if (c->isMenuItem())
            return true;
    return false;
}

QFont Form::screenFont() const { return def_.font.name ? toQFont(def_.font) : defaultFont(); }

// For example, Sizable with a caption and no menu gives 4 pixels on the left, right and bottom
// sides and 4+19 on top, each times kTwipsPerPixel.
Form::Extents Form::extents() const
{
    // The frame of the old desktop, in pixels: one place for all of it.
    float side = 0, caption = 0;
    switch (def_.border) {
    case Border::None: side = 0; caption = 0; break;
    case Border::FixedSingle:
    case Border::FixedDialog: side = 3; caption = 19; break;
    case Border::Sizable: side = 4; caption = 19; break;
    case Border::FixedToolWindow: side = 3; caption = 15; break;
    }
    // The caption height counts only when a title bar is drawn: a border, plus a control box or a
    // caption.
    const bool titleBar = def_.border != Border::None &&
                          (def_.controlBox || !def_.caption.isEmpty());
    if (!titleBar)
        caption = 0;
    const float menu = hasMenu() ? float(kMenuBarPx) : 0.0f;
    const float t = kTwipsPerPixel;
    return {side * t, (side + caption + menu) * t, side * t, side * t};
}

void Form::ensureLoaded()
{
    if (!loaded_)
        load();
}

void Form::load()
{
    // Nothing loads once the program has ended.
    if (loaded_ || Program::instance().ended())
        return;
    loaded_ = true;
    loading_ = true;
    visible_ = false;
    enabled_ = true;
    lockedBy_ = nullptr;
    locked_ = nullptr;
    cameFrom_ = nullptr;
    everShown_ = false;
    caption_ = def_.caption;
    lines_.clear();

    // Outer size is the design client area plus the frame.
    const Extents e = extents();
    width_ = def_.clientWidth + e.left + e.right;
    height_ = def_.clientHeight + e.top + e.bottom;
    if (def_.left >= 0 && def_.top >= 0) {
        left_ = def_.left - e.left;
        top_ = def_.top - e.top;
    } else {
        // Without a primary screen the window is centred on a 1024 by 768 area.
        QRect screen(0, 0, 1024, 768);
        if (QScreen* s = QGuiApplication::primaryScreen())
            screen = s->availableGeometry();
        left_ = toTwips(screen.x()) + (toTwips(screen.width()) - width_) / 2;
        top_ = toTwips(screen.y()) + (toTwips(screen.height()) - height_) / 2;
        // Snapped down to whole pixels, so the position reads back the same after a round trip
        // through the window.
        left_ = float(int(left_ / kTwipsPerPixel)) * kTwipsPerPixel;
        top_ = float(int(top_ / kTwipsPerPixel)) * kTwipsPerPixel;
        if (top_ < 0) top_ = 0;
        if (left_ < 0) left_ = 0;
    }

    for (Control* c : controls_)
        c->resetState();
    // The view exists before Load runs, so Load can work with a built window.
    buildView();
    loading_ = false;
    if (Load)
        Load();
}

void Form::buildView()
{
    window_ = new FormWindow(this);
    window_->build();
}

void Form::destroyView()
{
    if (window_) {
        // window_ is cleared before dismantling, so anything that asks the form during dismantle
        // finds no window.
        FormWindow* w = window_;
        window_ = nullptr;
        w->dismantle();
    }
    for (Control* c : controls_)
        c->setWidget(nullptr);
}

void Form::Show()
{
    if (Program::instance().ended())
        return;
    ensureLoaded();
    if (!loaded_ || !window_)
        return;  // it unloaded itself during its load
    // The previous window is recorded only when this one newly comes up, not when an already
    // visible window is shown again.
    if (!visible_ || !window_->isVisible()) {
        Form* from = FormWindow::activeForm();
        cameFrom_ = from != this ? from : nullptr;
    }
    visible_ = true;
    // The window coming up takes the keyboard: none is handed back elsewhere.
    Program::instance().keyboardTaken();
    broughtForward();
    window_->present(!everShown_);
    everShown_ = true;
}

void Form::ShowLocking(Form& opener)
{
    if (Program::instance().ended())
        return;
    ensureLoaded();
    if (!loaded_ || !window_)
        return;  // gone during its own load: there is nothing to wait for
    // It belongs to the window it locks from its first appearance on, so that
    // window managers keep it in front of that window.
    if (opener.window() && &opener != this)
        window_->setOwner(opener.window());
    Show();
    // Show may have unloaded the window, for example from its Load; then there is nothing to lock.
    if (!loaded_)
        return;
    // setEnabled clears lockedBy_, so the lock is set after it.
    opener.setEnabled(false);
    opener.lockedBy_ = this;
    locked_ = &opener;
}

void Form::broughtForward() { forward_ = Program::instance().nextForwardOrder(); }

void Form::releaseOwned()
{
    // Windows that belonged to this one stand alone again.
    for (Form* f : Program::instance().forms())
        if (f != this && f->window_ && window_ && f->window_->owner() == window_)
            f->window_->setOwner(nullptr);
}

void Form::releaseLocks()
{
    for (Form* f : Program::instance().forms()) {
        if (f->lockedBy_ != this)
            continue;
        f->lockedBy_ = nullptr;
        // A window unloaded meanwhile stays as it is.
        if (f->loaded_)
            f->enabled_ = true;
    }
}

void Form::Hide()
{
    ensureLoaded();
    visible_ = false;
    if (!window_)
        return;
    // Checked before hiding, while the window still has the keyboard.
    const bool held = window_->isActiveWindow();
    window_->hide();
    if (held)
        Program::instance().keyboardLeft(*this);
}

void Form::Unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    visible_ = false;
    // Read before destroyView, which drops window_. releaseOwned also needs window_, so it runs
    // first.
    const bool held = window_ && window_->isActiveWindow();
    releaseOwned();
    destroyView();
    releaseLocks();
    if (held)
        Program::instance().keyboardLeft(*this);
}

bool Form::visible()
{
    ensureLoaded();
    return visible_;
}

void Form::setVisible(bool v)
{
    if (v)
        Show();
    else
        Hide();
}

bool Form::enabled()
{
    ensureLoaded();
    return enabled_;
}

void Form::setEnabled(bool v)
{
    ensureLoaded();
    // A write of the program's own takes over from a lock.
    lockedBy_ = nullptr;
    enabled_ = v;
}

QString Form::caption()
{
    ensureLoaded();
    return caption_;
}

void Form::setCaption(const QString& c)
{
    ensureLoaded();
    caption_ = c;
    if (window_)
        window_->setWindowTitle(c);
}

void Form::followDesktop()
{
    // The user or the window manager may have moved or resized the window
    // since the program last placed it: where it is now is what counts. What
    // the program wrote reads back to the twip as long as nobody touched it.
    if (!window_)
        return;
    const QPoint at = window_->pos();
    // The stored twips are replaced only when the pixel position differs from what they convert
    // to, which keeps the program's own values exact.
    if (at.x() != toPx(left_))
        left_ = toTwips(at.x());
    if (at.y() != toPx(top_))
        top_ = toTwips(at.y());
    const QSize wanted = window_->pixelSize();
    const QSize now = window_->size();
    const Extents e = extents();
    if (now.width() != wanted.width())
        width_ = toTwips(now.width()) + e.left + e.right;
    // The window's height includes its menu bar, which extents() already counts in top, so the
    // menu bar is taken off first.
    if (now.height() != wanted.height())
        height_ = toTwips(now.height() - window_->menuBarHeight()) + e.top + e.bottom;
}

float Form::left() { ensureLoaded(); followDesktop(); return left_; }
float Form::top() { ensureLoaded(); followDesktop(); return top_; }
float Form::width() { ensureLoaded(); followDesktop(); return width_; }
float Form::height() { ensureLoaded(); followDesktop(); return height_; }
// Reading the desktop first keeps the other three values current when applyGeometry places the
// window.
void Form::setLeft(float v) { ensureLoaded(); followDesktop(); left_ = v; applyGeometry(); }
void Form::setTop(float v) { ensureLoaded(); followDesktop(); top_ = v; applyGeometry(); }
void Form::setWidth(float v) { ensureLoaded(); followDesktop(); width_ = v; applyGeometry(); }
void Form::setHeight(float v) { ensureLoaded(); followDesktop(); height_ = v; applyGeometry(); }

float Form::scaleWidth()
{
    ensureLoaded();
    followDesktop();
    const Extents e = extents();
    // Never below zero, even when the window is smaller than its frame.
    return std::max(0.0f, width_ - e.left - e.right);
}

float Form::scaleHeight()
{
    ensureLoaded();
    followDesktop();
    const Extents e = extents();
    return std::max(0.0f, height_ - e.top - e.bottom);
}

void Form::applyGeometry()
{
    if (window_)
        window_->applyGeometry();
}

void Form::Line(float x1, float y1, float x2, float y2, uint32_t color)
{
    ensureLoaded();
    // Kept in lines_ besides being drawn now.
    lines_.push_back({x1, y1, x2, y2, color});
    if (window_)
        window_->drawTransientLine(lines_.back());
}

} // namespace rt
