#include "runtime/kinds/combo_box_view.h"

#include "runtime/control.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace rt {

namespace {

// The text field of a combo box: leaving it or pressing Enter in it runs
// nothing, even when the typed text names an item (only a pick does).
class ComboLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            const QSignalBlocker quiet(this);
            QLineEdit::keyPressEvent(e);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// An editable combo box with our text field (setting the field makes it
// editable, without a stock field made and thrown away first). What the user
// types stays as typed: the field completes nothing from the list.
QComboBox* newComboBox(QWidget* parent)
{
    auto* cb = new QComboBox(parent);
    cb->setLineEdit(new ComboLineEdit(cb));
    cb->setCompleter(nullptr);
    return cb;
}

} // namespace

void ComboBoxView::prepareAhead() const
{
    WindowedView::prepareAhead();
    static const bool made = [] {
        delete newComboBox(nullptr);
        return true;
    }();
    Q_UNUSED(made);
}

QWidget* ComboBoxView::createWidget(FormWindow& window, QWidget* parent)
{
    QComboBox* cb = newComboBox(parent);
    widget_ = cb;
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->addItems(control().stored().items);
    cb->setCurrentIndex(-1);
    QObject::connect(cb, &QComboBox::editTextChanged, &window,
                     [this](const QString& t) { control().state().caption = t; });
    QObject::connect(cb, &QComboBox::activated, &window, [this, cb](int i) {
        control().state().caption = cb->itemText(i);
        Program::instance().dispatch(control().Click);
    });
    return cb;
}

void ComboBoxView::syncWidget()
{
    const QString& text = control().state().caption;
    if (widget_->currentText() != text)
        widget_->setEditText(text);
}

} // namespace rt

#include "combo_box_view.moc"
