#pragma once
// The view of a kind that holds other controls: a surface of its own, which
// paints the kind's surface (paintSurface), then what it holds.
#include "runtime/kinds/windowed_view.h"

namespace rt {

class ContainerView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
};

} // namespace rt
