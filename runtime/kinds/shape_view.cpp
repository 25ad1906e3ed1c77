/*
 * Draws a shape control on its container's surface with the painter it is given.
 */
#include "runtime/kinds/shape_view.h"

#include "runtime/control.h"

#include <QPainter>

namespace rt {

// An empty or inverted rectangle draws nothing. Pen and brush are saved and restored, so the next
// control drawn with this painter keeps its own.
void ShapeView::paint(QPainter& p) const
{
    const ControlDef& s = control().stored();
    const QRect r = control().pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    // An unstored border colour falls back to window text.
    p.setPen(QPen(toQColor(s.borderColor, kWindowText), 1));
    p.setBrush(s.filled ? QBrush(toQColor(s.fillColor)) : Qt::NoBrush);
    // With a 1-pixel pen the outline covers one pixel more than the rectangle: a 10×10 box drawn
    // as 9×9 stays inside pixels 0 to 9.
    const QRect inner = r.adjusted(0, 0, -1, -1);
    if (s.shape == ShapeKind::Oval)
        p.drawEllipse(inner);
    else
        p.drawRect(inner);
    p.restore();
}

} // namespace rt
