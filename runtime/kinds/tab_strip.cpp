#include "runtime/kinds/tab_strip.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QPainter>
#include <QProxyStyle>
#include <QTabBar>
#include <qdrawutil.h>

namespace rt {

int TabStrip::selectedIndex() { touch(); return state().value + 1; }
void TabStrip::setSelectedIndex(int i)
{
    touch();
    if (state().value == i - 1)
        return;
    state().value = i - 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

QWidget* TabStrip::createWidget(FormWindow& window, QWidget* parent)
{
    strip_ = new TabStripWidget(parent);
    for (const QString& t : stored().items)
        strip_->tabBar()->addTab(t);
    QObject::connect(strip_->tabBar(), &QTabBar::currentChanged, &window, [this](int i) {
        if (state().value == i)
            return;
        state().value = i;
        Program::instance().dispatch(Click);
    });
    return strip_;
}

void TabStrip::syncWidget()
{
    const QSignalBlocker blockBar(strip_->tabBar());
    strip_->tabBar()->setCurrentIndex(state().value);
}

namespace {
// Tabs as narrow as the old desktop drew them: the caption and a small margin.
class TightTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        if (m == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};
} // namespace

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    auto* style = new TightTabs;
    style->setParent(bar_);
    bar_->setStyle(style);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(bar_);
}

void TabStripWidget::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int top = bar_->sizeHint().height() - 2;
    qDrawWinPanel(&p, QRect(0, top, width(), height() - top), palette(), false);
}

} // namespace rt
