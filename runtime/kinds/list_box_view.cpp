/*
 * Builds a list box's QListWidget from the stored items and keeps its single selection in step
 * with the state's value. A user's choice writes value = row + 1 and dispatches Click; syncWidget
 * pushes value back into the widget.
 */
#include "runtime/kinds/list_box_view.h"

#include "runtime/control.h"
#include "runtime/program.h"
#include "runtime/view.h"

#include <QListWidget>

namespace rt {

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
            // Clears the current index with the selection model's signals blocked, so taking the
            // focus shows no current item and fires no selection change.
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
};

} // namespace

QWidget* ListBoxView::createWidget(FormWindow& window, QWidget* parent)
{
    auto* lw = new ListWidget(parent);
    widget_ = lw;
    lw->addItems(control().stored().items);
    lw->setSelectionMode(QAbstractItemView::SingleSelection);
    lw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(lw, &QListWidget::itemSelectionChanged, &window, [&window, this, lw] {
        const QList<QListWidgetItem*> sel = lw->selectedItems();
        const int row = sel.isEmpty() ? -1 : lw->row(sel.front());
        ControlState& s = control().state();
        // Skipped when the window has no form, on a cleared selection, or when the row already
        // matches the value, as after syncWidget has set it.
        if (!window.form() || row < 0 || s.value == row + 1)
            return;
        s.value = row + 1;
        Program::instance().dispatch(control().Click);
    });
    return lw;
}

void ListBoxView::syncWidget()
{
    const int value = control().state().value;
    if (value <= 0)
        widget_->clearSelection();
    else if (widget_->currentRow() != value - 1)
        widget_->setCurrentRow(value - 1);
}

} // namespace rt

#include "list_box_view.moc"
