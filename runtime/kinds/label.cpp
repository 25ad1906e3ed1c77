#include "runtime/kinds/label.h"

#include "runtime/caption.h"
#include "runtime/label_layout.h"

#include <QPainter>
#include <qdrawutil.h>

namespace rt {

QString Label::caption() { touch(); return state().caption; }
void Label::setCaption(const QString& c) { touch(); state().caption = c; refresh(); }

bool Label::pressAccessKey()
{
    passFocusOn();
    return true;
}

void Label::paint(QPainter& p) const
{
    const ControlDef& s = state();
    const QRect r = pixelRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setClipRect(r);
    if (!s.transparent)
        p.fillRect(r, toQColor(s.backColor, kButtonFace));
    QRect textRect = r;
    if (s.border.value_or(false)) {
        qDrawShadePanel(&p, r, QPalette(QColor(192, 192, 192)), true, 1);
        textRect = r.adjusted(2, 1, -2, -1);
    }
    const QFont font = screenFont();
    p.setFont(font);
    p.setPen(toQColor(s.foreColor, kButtonText));
    const QString text = isSymbolFont(s.font) ? symbolText(s.caption) : plainCaption(s.caption);
    const QFontMetrics fm(font);
    // Only the lines that show are laid out: what does not fit is cut off.
    const int shown = (textRect.height() + fm.height() - 1) / fm.height();
    const QStringList lines = wrapLabelText(text, fm, textRect.width(), shown);
    int y = textRect.top();
    const Qt::Alignment align = horizontalAlignment(s.alignment);
    for (const QString& line : lines) {
        p.drawText(QRect(textRect.left(), y, textRect.width(), fm.height()), int(align) | Qt::AlignTop | Qt::TextSingleLine,
                   visiblePart(line, fm, textRect.width(), align));
        y += fm.height();
    }
    p.restore();
}

} // namespace rt
