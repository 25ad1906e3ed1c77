#include "runtime/kinds/list_box.h"

#include "runtime/program.h"
#include "runtime/view.h"

#include <QListWidget>

namespace rt {

QString ListBox::text()
{
    touch();
    const int i = state().value - 1;
    return i >= 0 && i < stored().items.size() ? stored().items[i] : QString();
}
QStringList ListBox::list() { touch(); return stored().items; }
int ListBox::listIndex() { touch(); return state().value - 1; }
void ListBox::setListIndex(int i)
{
    touch();
    if (state().value == i + 1)
        return;
    state().value = i + 1;
    refresh();
    if (Click)
        Program::instance().dispatch(Click);
}

namespace {

// Taking the focus selects nothing; the first arrow key selects the first item.
class ListWidget : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QListWidget::focusInEvent(e);
        if (selectedItems().isEmpty() && selectionModel()) {
            const QSignalBlocker block(selectionModel());
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
};

} // namespace

QWidget* ListBox::createWidget(FormWindow& window, QWidget* parent)
{
    auto* lw = new ListWidget(parent);
    list_ = lw;
    lw->addItems(stored().items);
    lw->setSelectionMode(QAbstractItemView::SingleSelection);
    lw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(lw, &QListWidget::itemSelectionChanged, &window, [&window, this, lw] {
        const QList<QListWidgetItem*> sel = lw->selectedItems();
        const int row = sel.isEmpty() ? -1 : lw->row(sel.front());
        if (!window.form() || row < 0 || state().value == row + 1)
            return;
        state().value = row + 1;
        Program::instance().dispatch(Click);
    });
    return lw;
}

void ListBox::syncWidget()
{
    const int value = state().value;
    if (value <= 0)
        list_->clearSelection();
    else if (list_->currentRow() != value - 1)
        list_->setCurrentRow(value - 1);
}

} // namespace rt

#include "list_box.moc"
