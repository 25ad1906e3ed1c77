#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QComboBox;

namespace rt {

// A combo box's widget: an editable box whose text is the control's text;
// picking an item runs Click.
class ComboBoxView : public WindowedView {
public:
    using WindowedView::WindowedView;
    // Also makes one combo box of the kind once: Qt's first one costs a
    // millisecond more than the next.
    void prepareAhead() const override;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QComboBox> widget_;
};

} // namespace rt
