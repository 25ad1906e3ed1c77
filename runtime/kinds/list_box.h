#pragma once
#include "runtime/kinds/list_box_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

// A list box keeps its selection as index + 1 in `value`: 0 is no selection.
class ListBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();    // the selected item
    QStringList list();
    int listIndex();
    void setListIndex(int i);
    ControlView& view() const override { return view_; }

private:
    mutable ListBoxView view_{*this};
};

} // namespace rt
