/*
 * Draws and adjusts Qt widgets so controls look and react as the runtime's windows expect. The
 * command button paints its own bevel, picture, caption and focus frame from its control's state.
 * The combo text field and the list box block signals Qt would send on focus changes or Enter. The
 * tab strip draws a raised panel under a tab bar made narrow by a proxy style.
 */
#include "runtime/widgets.h"

#include "runtime/look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <qdrawutil.h>

namespace rt {

ButtonWidget::ButtonWidget(Control* c, QWidget* parent) : QPushButton(parent), control_(c)
{
    // With auto-default off, taking the focus does not make the button its dialog's default
    // button.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::paintEvent(QPaintEvent* e)
{
    // After detach() there is no control state to read, so the stock Qt painting is used.
    if (!control_) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are cleared so the style draws only the bevel; the caption and picture are
    // drawn by hand below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const bool down = isDown();
    const QFontMetrics fm(font());
    const ControlDef& s = control_->state();
    const QString caption = isSymbolFont(s.font) ? symbolText(s.caption) : s.caption;
    // The content sits 3 px inside the edges; a pressed button shifts it 1 px right and down.
    QRect area = rect().adjusted(3, 3, -3, -3);
    if (down)
        area.translate(1, 1);
    QRect textRect = area;
    if (s.graphical) {
        // The caption at the bottom, over as many lines as it needs; the
        // picture centred in what is left above it.
        const QString plain = plainCaption(caption);
        const int textH = plain.isEmpty() ? 0
            : fm.boundingRect(QRect(0, 0, area.width(), area.height()), Qt::TextWordWrap | Qt::AlignHCenter, plain).height();
        textRect = QRect(area.left(), area.bottom() + 1 - textH, area.width(), textH);
        if (Picture pic = control_->currentPicture(); pic && !pic->image().isNull()) {
            const QSize sz = pic->size();
            // Example: area 40 px high, text 12 px, picture 20 px: text starts 28 px down, picture
            // at (28-20)/2 = 4 px down; max keeps a picture taller than the free space at the top.
            const int top = area.top() + std::max(0, (textRect.top() - area.top() - sz.height()) / 2);
            p.drawImage(QPoint(area.left() + (area.width() - sz.width()) / 2, top), pic->image());
        }
    }
    // A caption too wide for the button goes on over several lines, centred.
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textRect, flags, caption);
    } else {
        // The embossed grey of a disabled caption.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), flags, caption);
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(textRect, flags, caption);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

void ComboLineEdit::focusOutEvent(QFocusEvent* e)
{
    // Blocks the line edit's signals, such as editingFinished, while it loses the focus.
    const QSignalBlocker quiet(this);
    QLineEdit::focusOutEvent(e);
}

void ComboLineEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return and Enter are handled with signals blocked; every other key passes through
        // normally.
        const QSignalBlocker quiet(this);
        QLineEdit::keyPressEvent(e);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void ListWidget::focusInEvent(QFocusEvent* e)
{
    QListWidget::focusInEvent(e);
    // Clears any current index left by focus-in when nothing is selected; blocking the selection
    // model keeps listeners from hearing of it.
    if (selectedItems().isEmpty() && selectionModel()) {
        const QSignalBlocker block(selectionModel());
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

namespace {
// Tabs as narrow as the old desktop drew them: the caption and a small margin.
class TightTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        // Each tab gets 12 px of horizontal space instead of the style's default.
        if (m == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};
} // namespace

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    auto* style = new TightTabs;
    // The style is parented to the bar so that it is deleted with the bar.
    style->setParent(bar_);
    bar_->setStyle(style);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the strip goes to its tab bar.
    setFocusProxy(bar_);
}

void TabStripWidget::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The panel begins 2 px above the bar's bottom, so the tabs overlap its top edge.
    const int top = bar_->sizeHint().height() - 2;
    qDrawWinPanel(&p, QRect(0, top, width(), height() - top), palette(), false);
}

} // namespace rt
