#pragma once
#include "runtime/kinds/windowed.h"

class QCheckBox;

namespace rt {

class CheckBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString caption();
    int value();
    // A change runs Click, as the user's own change does.
    void setValue(int v);

    // Its access key turns it over.
    bool pressAccessKey() override;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QCheckBox> box_;
};

} // namespace rt
