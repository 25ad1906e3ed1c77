#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>

class QListWidget;

namespace rt {

// A list box's widget; choosing an item runs Click.
class ListBoxView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QListWidget> widget_;
};

} // namespace rt
