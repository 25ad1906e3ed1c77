#include "runtime/kinds/combo_box.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace rt {

QString ComboBox::text() { touch(); return state().caption; }
void ComboBox::setText(const QString& t) { touch(); state().caption = t; refresh(); }
QStringList ComboBox::list() { touch(); return stored().items; }
int ComboBox::listIndex()
{
    touch();
    return int(stored().items.indexOf(state().caption));
}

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
// editable, without a stock field made and thrown away first).
QComboBox* newComboBox(QWidget* parent)
{
    auto* cb = new QComboBox(parent);
    cb->setLineEdit(new ComboLineEdit(cb));
    return cb;
}

} // namespace

void ComboBox::prepareAhead() const
{
    WindowedControl::prepareAhead();
    static const bool made = [] {
        delete newComboBox(nullptr);
        return true;
    }();
    Q_UNUSED(made);
}

QWidget* ComboBox::createWidget(FormWindow& window, QWidget* parent)
{
    QComboBox* cb = newComboBox(parent);
    combo_ = cb;
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->addItems(stored().items);
    cb->setCurrentIndex(-1);
    QObject::connect(cb, &QComboBox::editTextChanged, &window, [this](const QString& t) { state().caption = t; });
    QObject::connect(cb, &QComboBox::activated, &window, [this, cb](int i) {
        state().caption = cb->itemText(i);
        Program::instance().dispatch(Click);
    });
    return cb;
}

void ComboBox::syncWidget()
{
    if (combo_->currentText() != state().caption)
        combo_->setEditText(state().caption);
}

} // namespace rt

#include "combo_box.moc"
