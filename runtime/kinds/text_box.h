#pragma once
#include "runtime/kinds/windowed.h"

class QLineEdit;

namespace rt {

class TextBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();
    void setText(const QString& t);

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QLineEdit> edit_;
};

} // namespace rt
