#include "runtime/kinds/windowed_view.h"

#include "runtime/view.h"

namespace rt {

void WindowedView::build(FormWindow& window)
{
    Control& c = control();
    if (c.widget())
        return;
    QWidget* parent = window.client();
    if (Control* holder = c.container()) {
        holder->view().build(window);
        if (holder->widget())
            parent = holder->widget();
    }
    QWidget* w = createWidget(window, parent);
    if (c.stored().mouseIcon)
        w->setCursor(c.mouseCursor());
    FormWindow::standFor(w, &c);
    w->setMouseTracking(true);
    // The wheel never gives the focus: it turns only the control that has it.
    if (w->focusPolicy() == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    c.setWidget(w);
}

void WindowedView::sync(FormWindow&)
{
    const Control& c = control();
    QWidget* w = c.widget();
    if (!w)
        return;
    const ControlState& s = c.state();
    const QSignalBlocker block(w);
    w->setGeometry(c.pixelRect());
    w->setEnabled(s.enabled);
    w->setToolTip(s.toolTip);
    // Only a font other than the one it has: setting a combo box's font
    // makes its drop-down list at once.
    if (const QFont font = c.screenFont(); w->font() != font)
        w->setFont(font);
    QPalette pal = w->palette();
    const bool editLike = usesWindowColours();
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

void WindowedView::syncWidget() { control().widget()->update(); }

} // namespace rt
