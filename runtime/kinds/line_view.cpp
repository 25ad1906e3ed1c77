/*
 * Draws a line on its container's surface: a one-pixel pen in the border colour, from x1,y1 to
 * x2,y2 converted to pixels.
 */
#include "runtime/kinds/line_view.h"

#include "runtime/control.h"

#include <QPainter>

namespace rt {

void LineView::paint(QPainter& p) const
{
    const ControlDef& s = control().stored();
    p.save();
    p.setPen(QPen(toQColor(s.borderColor, kWindowText), 1));
    p.drawLine(QPoint(toPx(s.x1), toPx(s.y1)), QPoint(toPx(s.x2), toPx(s.y2)));
    p.restore();
}

} // namespace rt
