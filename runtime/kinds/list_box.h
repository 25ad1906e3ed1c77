#pragma once
#include "runtime/kinds/windowed.h"

class QListWidget;

namespace rt {

// A list box keeps its selection as index + 1 in `value`: 0 is no selection.
class ListBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();    // the selected item
    QStringList list();
    int listIndex();
    void setListIndex(int i);

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QListWidget> list_;
};

} // namespace rt
