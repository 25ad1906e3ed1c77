#pragma once
#include "runtime/kinds/windowed.h"

class QTabBar;

namespace rt {

class TabStripWidget;

class TabStrip : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    int selectedIndex();             // 1-based
    void setSelectedIndex(int i);    // runs Click when it changes

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<TabStripWidget> strip_;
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
