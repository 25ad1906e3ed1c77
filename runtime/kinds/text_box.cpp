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
    const ControlDef& s = state();
    // A text the program writes shows from its start, even when it is wider
    // than the box: a negative number keeps its sign in view.
    if (edit_->text() != s.caption) {
        edit_->setText(s.caption);
        edit_->setCursorPosition(0);
    }
    edit_->setAlignment(horizontalAlignment(s.alignment));
    edit_->setFrame(s.border.value_or(true));
}

} // namespace rt
