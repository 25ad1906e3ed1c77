#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QPushButton;

namespace rt {

// A command button's widget, which paints its caption (and, graphical, its
// picture) itself; pressing it runs Click.
class CommandButtonView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QPushButton> widget_;
};

} // namespace rt
