/*
 * Draws a line control one pixel wide between its stored end points, converted to pixels, in its
 * border colour.
 */
#include "runtime/kinds/line.h"

#include <QPainter>

namespace rt {

void Line::paint(QPainter& p) const
{
    const ControlDef& s = stored();
    p.save();
    p.setPen(QPen(toQColor(s.borderColor, kWindowText), 1));
    p.drawLine(QPoint(toPx(s.x1), toPx(s.y1)), QPoint(toPx(s.x2), toPx(s.y2)));
    p.restore();
}

} // namespace rt
