/*
 * A text box whose text is the control's caption state; setting the text refreshes its line edit.
 */
#pragma once
#include "runtime/kinds/text_box_view.h"
#include "runtime/kinds/windowed.h"

namespace rt {

class TextBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();
    void setText(const QString& t);
    ControlView& view() const override { return view_; }

private:
    mutable TextBoxView view_{*this};
};

} // namespace rt
