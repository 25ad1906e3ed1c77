/*
 * Paints a label on its container's surface, its caption wrapped into as many lines as the height
 * shows. laidOutText keeps the wrapped lines in layout_, keyed by text, font, width and line
 * count, so paint, prepareFirstPaint and prepareAhead share one layout until one of these changes.
 */
#include "runtime/kinds/label_view.h"

#include "runtime/control.h"
#include "runtime/label_layout.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

LabelView::Text LabelView::laidOutText() const
{
    const Control& c = control();
    const QRect r = c.pixelRect();
    const QRect area = c.stored().border.value_or(false) ? r.adjusted(2, 1, -2, -1) : r;
    const QFont font = c.screenFont();
    const QString text = c.shownCaption();
    // Only the lines that show are laid out: what does not fit is cut off.
    const QFontMetrics fm(font);
    // Rounds up, so a part-shown last line is still laid out: an area 30 high with 13-pixel lines
    // gives (30 + 12) / 13 = 3 lines.
    const int shown = (area.height() + fm.height() - 1) / fm.height();
    Layout& l = layout_;
    // The returned Text refers to layout_.lines, so it holds only until the next relayout.
    if (l.width != area.width() || l.maxLines != shown || l.font != font || l.text != text)
        l = {text, font, area.width(), shown, wrapLabelText(text, fm, area.width(), shown)};
    return {area, font, l.lines};
}

void LabelView::prepareFirstPaint() const { laidOutText(); }

void LabelView::prepareAhead() const
{
    const QRect r = control().pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QImage scratch = surfaceLikeAWindow(r.size());
    QPainter p(&scratch);
    // The scratch picture starts at 0,0, so the painter is shifted to draw the label where paint
    // places it in its container.
    p.translate(-r.topLeft());
    paint(p);
}

void LabelView::paint(QPainter& p) const
{
    const ControlDef& d = control().stored();
    const ControlState& s = control().state();
    const QRect r = control().pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setClipRect(r);
    if (!d.transparent)
        p.fillRect(r, toQColor(s.backColor, kButtonFace));
    if (d.border.value_or(false))
        qDrawShadePanel(&p, r, QPalette(QColor(192, 192, 192)), true, 1);
    const Text t = laidOutText();
    p.setFont(t.font);
    p.setPen(toQColor(s.foreColor, kButtonText));
    const QFontMetrics fm(t.font);
    int y = t.area.top();
    const Qt::Alignment align = horizontalAlignment(d.alignment);
    for (const QString& line : t.lines) {
        p.drawText(QRect(t.area.left(), y, t.area.width(), fm.height()), int(align) | Qt::AlignTop | Qt::TextSingleLine,
                   visiblePart(line, fm, t.area.width(), align));
        y += fm.height();
    }
    p.restore();
}

} // namespace rt
