#include "runtime/kinds/text_box.h"

#include "runtime/view.h"

#include <QLineEdit>

namespace rt {

QString TextBox::text() { touch(); return state().caption; }
void TextBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }

QWidget* TextBox::createWidget(FormWindow& window, QWidget* parent)
{
    edit_ = new QLineEdit(parent);
    QObject::connect(edit_, &QLineEdit::textChanged, &window, [this](const QString& t) { state().caption = t; });
    return edit_;
}

void TextBox::syncWidget()
{
    const QString& text = state().caption;
    if (edit_->text() != text)
        edit_->setText(text);
    edit_->setAlignment(horizontalAlignment(stored().alignment));
    edit_->setFrame(stored().border.value_or(true));
}

} // namespace rt
