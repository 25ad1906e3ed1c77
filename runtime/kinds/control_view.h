#pragma once
// The view side of a control: how its kind stands for it in a loaded window.
// Each kind keeps one beside its control. The window builds it at load, has it
// follow the state and paint, and gets it ready for its first paint; the
// control itself only holds the state.
#include <QImage>
#include <QSize>

class QPainter;
class QWidget;

namespace rt {

class Control;
class FormWindow;

class ControlView {
public:
    explicit ControlView(Control& control) : control_(control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    // Builds what stands for the control, when its window loads.
    virtual void build(FormWindow&) {}
    // Brings the view in step with the state.
    virtual void sync(FormWindow&) {}
    // A lightweight control draws itself on its container's surface.
    virtual void paint(QPainter&) const {}
    // A container draws its own surface, under what it holds.
    virtual void paintSurface(QPainter&, const QWidget&) const {}
    // Gets ready for the first paint while the window system maps the window:
    // the fonts of what shows are loaded and labels laid out.
    virtual void prepareFirstPaint() const;
    // Gets ready, long before its window opens, for what the window's first
    // paint would pay for the first time: its font loaded and the glyphs of
    // its caption drawn once. Reads the state, changes nothing of it.
    virtual void prepareAhead() const;

protected:
    Control& control() const { return control_; }
    // A picture to draw on as on a window of the screen, for prepareAhead.
    static QImage surfaceLikeAWindow(QSize size);

private:
    Control& control_;
};

} // namespace rt
