/*
 * Declares a combo box control whose text, item list and index of that text in the list come from
 * the control's state, shown through a ComboBoxView.
 */
#pragma once
#include "runtime/kinds/combo_box_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

class ComboBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();
    void setText(const QString& t);
    QStringList list();
    int listIndex();   // -1: none
    ControlView& view() const override { return view_; }

private:
    mutable ComboBoxView view_{*this};
};

} // namespace rt
