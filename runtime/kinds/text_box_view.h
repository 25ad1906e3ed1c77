#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QLineEdit;

namespace rt {

// A text box's widget: a line edit whose text is the control's text.
class TextBoxView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QLineEdit> widget_;
};

} // namespace rt
