#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QCheckBox;

namespace rt {

// A check box's widget, ticked as its value says; ticking it runs Click.
class CheckBoxView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QCheckBox> widget_;
};

} // namespace rt
