#pragma once
#include "runtime/kinds/windowed.h"

class QRadioButton;

namespace rt {

// One option of a container at a time.
class OptionButton : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    bool value();
    void setValue(bool v);

    // Its access key chooses it.
    bool pressAccessKey() override;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QRadioButton> button_;
};

} // namespace rt
