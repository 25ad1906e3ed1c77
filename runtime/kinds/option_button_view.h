#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QRadioButton;

namespace rt {

// An option button's widget; choosing it runs Click.
class OptionButtonView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QRadioButton> widget_;
};

} // namespace rt
