#pragma once
// Qt widgets for the kinds of control Qt does not draw as the windows expect.
#include "runtime/caption.h"
#include "runtime/control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <QTabBar>

namespace rt {

// A command button; the graphical style shows its picture above its caption.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonWidget(Control* c, QWidget* parent);
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Control* control_;
};

// Check boxes and option buttons answer the mouse over their whole area.
class CheckWidget : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class OptionWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A list box: taking the focus selects nothing; the first arrow key selects
// the first item.
class ListWidget : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override;
};

// The text field of a combo box: leaving it or pressing Enter in it runs
// nothing, even when the typed text names an item (only a pick does).
class ComboLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A tab strip: its tabs along the top of a raised panel.
class TabStripWidget : public QWidget {
    Q_OBJECT
public:
    explicit TabStripWidget(QWidget* parent);
    QTabBar* tabBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTabBar* bar_;
};

} // namespace rt
