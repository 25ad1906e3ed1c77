#pragma once
// Qt widgets for the kinds of control Qt does not draw as the windows expect.
#include "runtime/control.h"

#include <QPushButton>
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

// The caption of a control without its access-key marks ("&&" stays "&").
QString plainCaption(const QString& caption);
// The access key of a caption, lower case, or a null QChar.
QChar accessKey(const QString& caption);

} // namespace rt
