#pragma once
// The surface of a window's client area, a frame or a picture box: it paints
// its background, the lines drawn on it, and the lightweight controls it holds
// (labels, images, shapes, lines), and finds which of them is under the mouse.
#include "runtime/form.h"

#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace rt {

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
