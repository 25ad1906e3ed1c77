/*
 * Paints one container surface and handles tooltips and mouse pointers for the lightweight
 * controls whose container is this widget's owner, or that sit directly on the window when the
 * owner is null. The children are found again on every call by filtering the form's control list.
 * That table order decides both hit testing, where the first match wins, and painting, where the
 * list is drawn in reverse so the first is on top. Lines added with addTransientLine stay until a
 * repaint covering the whole widget comes after they have been painted once. Once detach clears
 * the form, painting stops and the tooltip and pointer handling is skipped.
 */
#include "runtime/container.h"

#include "runtime/kinds/control_view.h"

#include <QPainter>
#include <QToolTip>

namespace rt {

ContainerWidget::ContainerWidget(Form* form, Control* owner, QWidget* parent)
    : QWidget(parent), form_(form), owner_(owner)
{
    // Move events then arrive with no button held, so the pointer can change as it passes over
    // controls.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, owner == nullptr);
}

std::vector<Control*> ContainerWidget::lightweightChildren() const
{
    std::vector<Control*> out;
    if (!form_)
        return out;
    for (Control* c : form_->controls())
        if (c->container() == owner_ && c->isLightweight())
            out.push_back(c);
    return out;
}

// The first visible, mouse-taking match in table order is the one painted on top; the point and
// pixelRect are both relative to this widget.
Control* ContainerWidget::hitTest(const QPoint& pt) const
{
    for (Control* c : lightweightChildren())
        if (c->state().visible && c->takesMouse() && c->pixelRect().contains(pt))
            return c;
    return nullptr;
}

void ContainerWidget::addTransientLine(const DrawnLine& l)
{
    transient_.push_back(l);
    // Cleared so the next paint draws the new line rather than erasing the older ones with it.
    transientShown_ = false;
    update();
}

void ContainerWidget::paintEvent(QPaintEvent* e)
{
    if (!form_)
        return;
    // A full repaint after the lines were seen erases them, as on the old desktop.
    if (transientShown_ && e->rect().contains(rect()))
        transient_.clear();

    QPainter p(this);
    if (!owner_) {
        p.fillRect(rect(), toQColor(form_->def().backColor));
        if (form_->def().picture)
            p.drawImage(QPoint(0, 0), loadPicture(form_->def().picture)->image());
    } else {
        p.fillRect(rect(), toQColor(owner_->state().backColor, kButtonFace));
        owner_->view().paintSurface(p, *this);
    }

    // Line ends are kept in twips and divided by kTwipsPerPixel to give widget pixels.
    if (!transient_.empty()) {
        for (const DrawnLine& l : transient_) {
            p.setPen(QPen(toQColor(l.color), 1));
            p.drawLine(QPointF(l.x1 / kTwipsPerPixel, l.y1 / kTwipsPerPixel),
                       QPointF(l.x2 / kTwipsPerPixel, l.y2 / kTwipsPerPixel));
        }
        // From now on a repaint of the whole widget clears these lines; a repaint of only part of
        // it draws them again.
        transientShown_ = true;
    }

    // Back to front: the first in the table is drawn last, on top.
    const std::vector<Control*> children = lightweightChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->state().visible)
            (*it)->view().paint(p);
}

bool ContainerWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && form_) {
        auto* he = static_cast<QHelpEvent*>(e);
        Control* c = hitTest(he->pos());
        // With no child under the point, the owner's tooltip is used; the window's client area has
        // none of its own.
        const QString tip = c ? c->state().toolTip : (owner_ ? owner_->state().toolTip : QString());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), tip, this, c ? c->pixelRect() : QRect());
        // The event is consumed even when there is no tip, so QWidget never shows its own tooltip.
        return true;
    }
    if (e->type() == QEvent::MouseMove && form_) {
        auto* me = static_cast<QMouseEvent*>(e);
        Control* c = hitTest(me->position().toPoint());
        // The child's own pointer comes first, then the owner's, else the default; the event still
        // goes on to QWidget::event below.
        if (c && c->stored().mouseIcon)
            setCursor(c->mouseCursor());
        else if (owner_ && owner_->stored().mouseIcon)
            setCursor(owner_->mouseCursor());
        else
            unsetCursor();
    }
    return QWidget::event(e);
}

} // namespace rt
