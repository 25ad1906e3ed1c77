#pragma once
#include "runtime/kinds/windowed.h"

class QPushButton;

namespace rt {

class CommandButton : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString caption();
    void setCaption(const QString& c);
    Picture picture();
    void setPicture(Picture p);
    // Value = True: runs Click inside the write, also when hidden.
    void setValue(bool v);

    bool isButton() const override { return true; }
    bool pressAccessKey() override;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;

private:
    QPointer<QPushButton> button_;
};

} // namespace rt
