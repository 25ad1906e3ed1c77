#pragma once
// The view: Qt widgets built when a window loads and destroyed when it
// unloads. Labels, images, shapes and lines are not widgets: their container
// paints them, behind the windowed controls, as the old platform did.
#include "runtime/form.h"

#include <QHash>
#include <QMouseEvent>
#include <QWidget>

class QMenuBar;
class QTimer;
class QAction;

namespace rt {

inline constexpr int kMenuBarPx = 20;

class ContainerWidget;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form* form);
    ~FormWindow() override;

    Form* form() const { return form_; }
    void build();
    void dismantle();                 // detaches from the model and goes away
    void present(bool firstTime);     // show, raise, activate; first time: initial focus
    void applyGeometry();
    // The window's own size in pixels (menu bar included, frame excluded)
    // for the outer size its form holds.
    QSize pixelSize() const;
    int menuBarHeight() const { return menuBar_ ? kMenuBarPx : 0; }
    void sync(Control& c);
    void focusControl(Control& c);
    void drawTransientLine(const DrawnLine& l);

    ContainerWidget* client() const { return client_; }
    // The widget that paints a control's lightweight children.
    QWidget* containerWidgetFor(const Control* container) const;
    QMenuBar* menuBar() const { return menuBar_; }
    // The control a widget stands for, walking up to its control's widget.
    static Control* controlOf(const QObject* o);
    static ContainerWidget* containerOf(const QObject* o);
    static FormWindow* windowOf(const QObject* o);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* createWidget(Control& c);
    void buildMenus();
    void syncTimer(Control& c);
    void syncMenu(Control& c);
    void restack();
    void setTabOrder();

    Form* form_;
    ContainerWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QHash<Control*, QTimer*> timers_;
    QHash<Control*, QAction*> actions_;
    bool dismantled_ = false;
};

// Paints the window's background, or a frame's or picture box's, and the
// lightweight controls it holds; hit-tests them for the mouse.
class ContainerWidget : public QWidget {
    Q_OBJECT
public:
    ContainerWidget(Form* form, Control* owner, QWidget* parent);
    Form* form() const { return form_; }
    Control* owner() const { return owner_; }   // nullptr: the window's client area
    // The front-most lightweight control under a point (pixels), that takes the mouse.
    Control* hitTest(const QPoint& p) const;
    void addTransientLine(const DrawnLine& l);
    void detach() { form_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    // The router has taken these; they go no further up.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    std::vector<Control*> lightweightChildren() const;
    Form* form_;
    Control* owner_;
    std::vector<DrawnLine> transient_;
    bool transientShown_ = false;
};

} // namespace rt
