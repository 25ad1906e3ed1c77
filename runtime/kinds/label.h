#pragma once
#include "runtime/kinds/lightweight.h"

#include <QFont>
#include <QRect>
#include <QStringList>

namespace rt {

class Label : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    QString caption();
    void setCaption(const QString& c);

    bool takesMouse() const override { return true; }
    void paint(QPainter& p) const override;
    void prepareFirstPaint() const override;
    // Laid out and drawn once: the layout is kept for the first paint.
    void prepareAhead() const override;
    // Its access key moves the focus on to the control after it.
    bool pressAccessKey() override;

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
