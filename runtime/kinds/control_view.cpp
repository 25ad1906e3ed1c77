#include "runtime/kinds/control_view.h"

#include "runtime/control.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace rt {

void ControlView::prepareFirstPaint() const
{
    // Measuring the caption in the widget's font loads that font.
    if (const QWidget* w = control_.widget())
        QFontMetrics(w->font()).horizontalAdvance(control_.shownCaption());
}

QImage ControlView::surfaceLikeAWindow(QSize size)
{
    // Glyphs are drawn and kept per kind of surface and per scale: an opaque
    // picture, as a window is, at the screen's scale.
    const qreal scale = screenScale();
    QImage surface(size.boundedTo(QSize(2048, 2048)) * scale, QImage::Format_RGB32);
    surface.setDevicePixelRatio(scale);
    return surface;
}

void ControlView::prepareAhead() const
{
    QString text = control_.shownCaption();
    for (const QString& item : control_.stored().items)
        text += QLatin1Char(' ') + item;
    if (text.isEmpty())
        return;
    const QFont font = control_.screenFont();
    const QFontMetrics fm(font);
    QImage scratch = surfaceLikeAWindow(QSize(std::clamp(fm.horizontalAdvance(text), 1, 2048), fm.height()));
    QPainter p(&scratch);
    p.setFont(font);
    p.drawText(0, fm.ascent(), text);
}

} // namespace rt
