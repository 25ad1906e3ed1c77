#pragma once
#include "runtime/kinds/windowed.h"

class QComboBox;

namespace rt {

class ComboBox : public WindowedControl {
public:
    using WindowedControl::WindowedControl;
    QString text();
    void setText(const QString& t);
    QStringList list();
    int listIndex();   // -1: none
    // Also makes one combo box of the kind once: Qt's first one costs a
    // millisecond more than the next.
    void prepareAhead() const override;

protected:
    QWidget* createWidget(FormWindow& window, QWidget* parent) override;
    void syncWidget() override;
    bool usesWindowColours() const override { return true; }

private:
    QPointer<QComboBox> combo_;
};

} // namespace rt
