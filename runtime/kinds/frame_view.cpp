/*
 * Paints a frame's surface: an etched rectangle, with the plain caption on a filled strip that
 * breaks its top edge.
 */
#include "runtime/kinds/frame_view.h"

#include "runtime/caption.h"
#include "runtime/control.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

void FrameView::paintSurface(QPainter& p, const QWidget& surface) const
{
    const ControlState& s = control().state();
    const QFont font = control().screenFont();
    const QFontMetrics fm(font);
    // The border starts half a line down, so it runs through the caption's middle: with a 13-pixel
    // line height it starts at y 6.
    const int top = fm.height() / 2;
    qDrawShadeRect(&p, QRect(0, top, surface.width(), surface.height() - top), surface.palette(), true, 1, 0);
    const QString text = plainCaption(s.caption);
    if (!text.isEmpty()) {
        p.setFont(font);
        const QRect tr(7, 0, fm.horizontalAdvance(text) + 4, fm.height());
        p.fillRect(tr, toQColor(s.backColor, kButtonFace));
        p.setPen(toQColor(s.foreColor, kButtonText));
        p.drawText(tr, Qt::AlignCenter, text);
    }
}

} // namespace rt
