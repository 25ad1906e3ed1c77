#include "runtime/kinds/command_button_view.h"

#include "runtime/caption.h"
#include "runtime/control.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace rt {

namespace {

// A command button; the graphical style shows its picture above its caption.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(const Control* c, QWidget* parent) : QPushButton(parent), control_(c)
    {
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Control* control_;
};

void ButtonWidget::paintEvent(QPaintEvent* e)
{
    // A button of an unloaded window no longer stands for its control.
    if (control_->widget() != this) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const bool down = isDown();
    const QFontMetrics fm(font());
    const QString& text = control_->state().caption;
    const QString caption = isSymbolFont(control_->stored().font) ? symbolText(text) : text;
    QRect area = rect().adjusted(3, 3, -3, -3);
    if (down)
        area.translate(1, 1);
    QRect textRect = area;
    if (control_->stored().graphical) {
        // The caption at the bottom, over as many lines as it needs; the
        // picture centred in what is left above it.
        const QString plain = plainCaption(caption);
        const int textH = plain.isEmpty() ? 0
            : fm.boundingRect(QRect(0, 0, area.width(), area.height()), Qt::TextWordWrap | Qt::AlignHCenter, plain).height();
        textRect = QRect(area.left(), area.bottom() + 1 - textH, area.width(), textH);
        if (Picture pic = control_->currentPicture(); pic && !pic->image().isNull()) {
            const QSize sz = pic->size();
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

} // namespace

QWidget* CommandButtonView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new ButtonWidget(&control(), parent);
    QObject::connect(widget_, &QPushButton::clicked, &window,
                     [this] { Program::instance().dispatch(control().Click); });
    return widget_;
}

void CommandButtonView::syncWidget()
{
    const QString& text = control().state().caption;
    // The widget paints the caption itself; the text keeps the access key.
    widget_->setText(isSymbolFont(control().stored().font) ? symbolText(text) : text);
    widget_->update();
}

} // namespace rt

#include "command_button_view.moc"
