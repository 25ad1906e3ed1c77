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
    if (widget_->text() != text)
        widget_->setText(text);
    widget_->setAlignment(horizontalAlignment(control().stored().alignment));
    widget_->setFrame(control().stored().border.value_or(true));
}

} // namespace rt
