#pragma once
// Windows: the model side. One program-wide instance per window class,
// created on first reference. Loading resets every control from its stored
// definition, builds the view, then runs the load procedure; unloading
// destroys the view and stops the timers but keeps the window's own variables.
#include "runtime/controls.h"

#include <QPointer>
#include <vector>

namespace rt {

class FormWindow;

enum class Border { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow };

struct FormDef {
    QString name{};
    QString caption{};
    Border border = Border::Sizable;
    bool controlBox = true;        // window menu and close box
    bool showInTaskbar = true;
    float clientWidth = 0, clientHeight = 0;
    uint32_t backColor = kButtonFace;
    const char* icon = nullptr;
    const char* picture = nullptr; // background picture at the top-left corner
    FontDef font{};
    float left = -1, top = -1;     // design position of the client area; -1: centred on the screen
};

struct DrawnLine {
    float x1, y1, x2, y2;
    uint32_t color;
};

class Form {
public:
    explicit Form(FormDef def);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return def_.name; }
    bool isLoaded() const { return loaded_; }

    // Shows the window modeless, loading it first when needed.
    void Show();
    // Shows the window and disables `opener` until this window unloads,
    // whichever way it goes: its own button, the desktop, the program's end.
    void ShowLocking(Form& opener);
    void Unload();
    void Hide();

    bool visible();
    void setVisible(bool v);
    bool enabled();
    void setEnabled(bool v);
    QString caption();
    void setCaption(const QString& c);

    // Outer position and size in twips: frame, title bar and menu bar included.
    float left();
    float top();
    float width();
    float height();
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    // The client area in twips.
    float scaleWidth();
    float scaleHeight();

    // Draws on the window's own surface; the next full repaint erases it.
    void Line(float x1, float y1, float x2, float y2, uint32_t color = 0);

    Proc Load;
    Proc Click;
    MouseProc MouseDown;
    MouseProc MouseUp;
    MouseProc MouseMove;

    // ---- for the runtime ----
    const FormDef& def() const { return def_; }
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const QString& name) const;
    void registerControl(Control* c);
    void ensureLoaded();
    bool visibleNow() const { return loaded_ && visible_; }
    bool enabledNow() const { return enabled_; }
    // The window whose unload enables this one again, if any.
    Form* lockHolder() const { return lockedBy_; }
    // Where the user returns when this window goes: the window it locked, the
    // window that had the keyboard when it came up.
    Form* lockedWindow() const { return locked_; }
    Form* cameFrom() const { return cameFrom_; }
    // The window came in front of the others; a higher number is more recent.
    void broughtForward();
    unsigned forwardOrder() const { return forward_; }
    bool hasMenu() const;
    // The font its controls fall back on: its own, else the desktop's.
    QFont screenFont() const;
    FormWindow* window() const { return window_; }
    const std::vector<DrawnLine>& drawnLines() const { return lines_; }
    void clearDrawnLines() { lines_.clear(); }
    // Frame extents in twips (title bar and menu bar in `top`).
    struct Extents { float left, top, right, bottom; };
    Extents extents() const;
    float outerLeft() const { return left_; }
    float outerTop() const { return top_; }
    float outerWidth() const { return width_; }
    float outerHeight() const { return height_; }

private:
    void load();
    void buildView();
    void destroyView();
    void applyGeometry();
    void followDesktop();
    void releaseLocks();
    void releaseOwned();

    FormDef def_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    Form* lockedBy_ = nullptr;     // the window whose unload enables this one again
    Form* locked_ = nullptr;       // the window this one locked when it came up
    Form* cameFrom_ = nullptr;
    unsigned forward_ = 0;
    bool everShown_ = false;
    QString caption_{};
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::vector<DrawnLine> lines_;
    FormWindow* window_ = nullptr;
};

} // namespace rt
