/*
 * Makes a control's own widget under its container's widget, or the window's client area, and
 * keeps it in step with the state. Building comes first. A sync before any widget exists does
 * nothing. Sync sets what every widget shares, lets the kind add its own part, then shows or hides
 * the widget.
 */
#include "runtime/kinds/windowed.h"

#include "runtime/view.h"

namespace rt {

void WindowedControl::buildView(FormWindow& window)
{
    // A control is built once. A second call, for example when a child builds its container,
    // returns here.
    if (widget())
        return;
    QWidget* parent = window.client();
    // The holder is built first so its widget can be the parent. A holder with no widget of its
    // own leaves the client area as parent.
    if (Control* holder = container()) {
        holder->buildView(window);
        if (holder->widget())
            parent = holder->widget();
    }
    QWidget* w = createWidget(window, parent);
    if (stored().mouseIcon)
        w->setCursor(mouseCursor());
    FormWindow::standFor(w, this);
    w->setMouseTracking(true);
    setWidget(w);
}

void WindowedControl::syncView(FormWindow&)
{
    QWidget* w = widget();
    if (!w)
        return;
    const ControlState& s = state();
    // Blocks the widget's signals while state is pushed in, so that its handlers do not write the
    // same values back or run events.
    const QSignalBlocker block(w);
    w->setGeometry(pixelRect());
    w->setEnabled(s.enabled);
    w->setToolTip(s.toolTip);
    // Only a font other than the one it has: setting a combo box's font
    // makes its drop-down list at once.
    if (const QFont font = screenFont(); w->font() != font)
        w->setFont(font);
    QPalette pal = w->palette();
    const bool editLike = usesWindowColours();
    // An unstored colour takes the kind's own. An edit-like box gets window white with black text;
    // other kinds get button face and button text.
    const uint32_t back = s.backColor != kNoColor ? s.backColor : (editLike ? kWindowBack : kButtonFace);
    const uint32_t fore = s.foreColor != kNoColor ? s.foreColor : (editLike ? kWindowText : kButtonText);
    pal.setColor(editLike ? QPalette::Base : QPalette::Button, toQColor(back));
    pal.setColor(QPalette::Window, toQColor(back));
    pal.setColor(editLike ? QPalette::Text : QPalette::ButtonText, toQColor(fore));
    pal.setColor(QPalette::WindowText, toQColor(fore));
    // Disabled, a box greys its text whatever its own colour.
    if (editLike)
        pal.setColor(QPalette::Disabled, QPalette::Text, toQColor(kGrayText));
    w->setPalette(pal);
    syncWidget();
    w->setVisible(s.visible);
}

// Kinds with nothing of their own only repaint.
void WindowedControl::syncWidget() { widget()->update(); }

} // namespace rt
