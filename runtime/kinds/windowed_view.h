#pragma once
// The view of a kind a widget of its own stands for. The widget is made at
// load by the kind, and follows the state in what every such widget shares
// (place, colours, font, tip, enabled, shown) and in what the kind adds.
#include "runtime/kinds/control_view.h"

namespace rt {

class WindowedView : public ControlView {
public:
    using ControlView::ControlView;
    void build(FormWindow& window) override;
    void sync(FormWindow& window) override;

protected:
    // Makes the widget, wired to the model; `window` is the context of every
    // connection, so that unloading cuts them all.
    virtual QWidget* createWidget(FormWindow& window, QWidget* parent) = 0;
    // What the kind's widget shows beyond what every widget shares.
    virtual void syncWidget();
    // An edit or list box: white with black text unless told otherwise, and
    // its text greyed when disabled. Other kinds are button-coloured.
    virtual bool usesWindowColours() const { return false; }
};

} // namespace rt
