#pragma once
#include "runtime/kinds/windowed_view.h"

#include <QPointer>
#include <QWidget>

class QTabBar;

namespace rt {

class TabStripWidget;

// A tab strip's view: its tabs; choosing one runs Click.
class TabStripView : public WindowedView {
public:
    using WindowedView::WindowedView;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<TabStripWidget> widget_;
};

// A tab strip's widget: its tabs along the top of a raised panel.
class TabStripWidget : public QWidget {
    Q_OBJECT
public:
    explicit TabStripWidget(QWidget* parent);
    QTabBar* tabBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTabBar* bar_;
};

} // namespace rt
