/*
 * Builds a tab strip as a tab bar over a raised panel. Each tab holds one stored item. Choosing a
 * tab stores its 0-based index and runs Click. Sync sets the bar back from the state with its
 * signals held, so that a change from the program is not taken for a choice.
 */
#include "runtime/kinds/tab_strip_view.h"

#include "runtime/control.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QPainter>
#include <QProxyStyle>
#include <QTabBar>
#include <qdrawutil.h>

namespace rt {

QWidget* TabStripView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new TabStripWidget(parent);
    for (const QString& t : control().stored().items)
        widget_->tabBar()->addTab(t);
    // The window is the connection's context, so unloading the window cuts this connection.
    QObject::connect(widget_->tabBar(), &QTabBar::currentChanged, &window, [this](int i) {
        ControlState& s = control().state();
        // A tab already current runs no Click.
        if (s.value == i)
            return;
        s.value = i;
        Program::instance().dispatch(control().Click);
    });
    return widget_;
}

void TabStripView::syncWidget()
{
    // The shared sync blocks only the outer widget, so the bar's own signals are held here.
    const QSignalBlocker blockBar(widget_->tabBar());
    widget_->tabBar()->setCurrentIndex(control().state().value);
}

namespace {
// Tabs as narrow as the old desktop drew them: the caption and a small margin.
class TightTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        // 12 pixels of horizontal space in each tab, so a tab is little wider than its caption.
        if (m == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};
} // namespace

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    auto* style = new TightTabs;
    // The bar does not take ownership of a style, so the style is parented to the bar and goes
    // with it.
    style->setParent(bar_);
    bar_->setStyle(style);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // With no scroll buttons, no eliding and no expanding, every tab shows its whole caption.
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the strip passes to the bar, which takes it by tab or click.
    setFocusProxy(bar_);
}

void TabStripWidget::resizeEvent(QResizeEvent*)
{
    // The bar spans the whole width at its own preferred height.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The panel starts 2 pixels above the bar's foot, so the tabs overlap its top edge.
    const int top = bar_->sizeHint().height() - 2;
    qDrawWinPanel(&p, QRect(0, top, width(), height() - top), palette(), false);
}

} // namespace rt
