#include "runtime/kinds/text_box_view.h"

#include "runtime/view.h"

#include <QLineEdit>

namespace rt {

QWidget* TextBoxView::createWidget(FormWindow& window, QWidget* parent)
{
    widget_ = new QLineEdit(parent);
    QObject::connect(widget_, &QLineEdit::textChanged, &window,
                     [this](const QString& t) { control().state().caption = t; });
    return widget_;
}

void TextBoxView::syncWidget()
{
    const QString& text = control().state().caption;
    // A text the program writes shows from its start, even when it is wider
    // than the box: a negative number keeps its sign in view.
    if (widget_->text() != text) {
        widget_->setText(text);
        widget_->setCursorPosition(0);
    }
    widget_->setAlignment(horizontalAlignment(control().stored().alignment));
    widget_->setFrame(control().stored().border.value_or(true));
}

} // namespace rt
