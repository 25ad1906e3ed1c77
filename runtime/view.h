#pragma once
// The form window: the top-level Qt widget of a loaded window. It is built
// when the window loads (each control building its own view in it) and
// dismantled when the window unloads; it holds the menu bar and the client
// area, stacks the controls, orders the tab keys and places itself.
#include "runtime/container.h"
#include "runtime/form.h"
#include "runtime/move_patience.h"

#include <QPointer>
#include <QWidget>

class QMenuBar;

namespace rt {

inline constexpr int kMenuBarPx = 20;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form* form);
    ~FormWindow() override;

    Form* form() const { return form_; }
    void build();
    void dismantle();                 // detaches from the model and goes away
    void present(bool firstTime);     // show, raise, activate; first time: initial focus
    // Raised and given the keyboard, back from the taskbar if minimised.
    void bringForward();
    // The window this one belongs to (nullptr: none): window managers keep
    // it in front of its owner.
    void setOwner(FormWindow* owner);
    FormWindow* owner() const { return owner_; }
    // The form of the program's window that has the keyboard, if any.
    static Form* activeForm();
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
    // Marks a widget as standing for a control: input on it and on its
    // children goes to that control.
    static void standFor(QWidget* w, Control* c);
    // The control a widget stands for, walking up to its control's widget.
    static Control* controlOf(const QObject* o);
    static ContainerWidget* containerOf(const QObject* o);
    static FormWindow* windowOf(const QObject* o);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void unminimise();
    void buildMenuBar();
    void restack();
    void setTabOrder();

    Form* form_;
    ContainerWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool dismantled_ = false;
    QPointer<FormWindow> owner_;
    MovePatience patience_;
};

} // namespace rt
