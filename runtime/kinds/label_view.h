#pragma once
#include "runtime/kinds/lightweight_view.h"

#include <QFont>
#include <QRect>
#include <QStringList>

namespace rt {

// A label's caption, wrapped to its width, on its container's surface.
class LabelView : public LightweightView {
public:
    using LightweightView::LightweightView;
    void paint(QPainter& p) const override;
    void prepareFirstPaint() const override;
    // Laid out and drawn once: the layout is kept for the first paint.
    void prepareAhead() const override;

private:
    // Where the text goes, in what font, and its lines as they show.
    struct Text {
        QRect area;
        QFont font;
        const QStringList& lines;
    };
    Text laidOutText() const;

    // The lines as last laid out: a window repaints every label it holds
    // whenever one of its labels or pictures changes, and most have not.
    struct Layout {
        QString text;
        QFont font;
        int width = -1;
        int maxLines = -1;
        QStringList lines;
    };
    mutable Layout layout_;
};

} // namespace rt
