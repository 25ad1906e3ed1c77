#pragma once
// A control as a window's table states it, and what of it changes while its
// window is loaded.
#include "runtime/look.h"
#include "runtime/picture.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace rt {

class Control;

enum class Align { Left, Right, Center };
Qt::Alignment horizontalAlignment(Align a);
enum class ShapeKind { Rectangle, Oval };

// One row of a window's control table. Designated initialisers must follow
// this order; leave out what the table leaves at the default.
struct ControlDef {
    QString name{};
    Control* container = nullptr;         // nullptr: the window (menus: the parent menu)
    float left = 0, top = 0, width = 0, height = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines
    QString caption{};                      // caption, or text of text and combo boxes
    const char* picture = nullptr;
    QStringList items{};                    // list and combo items, tab captions
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    bool graphical = false;               // command button with a picture above its caption
    bool isDefault = false;               // Enter presses it
    bool cancel = false;                  // Esc presses it
    int value = 0;                        // check box, option button, slider
    int min = 0, max = 10;                // slider
    int interval = 0;                     // timer, milliseconds
    Align alignment = Align::Left;
    bool transparent = false;             // BackStyle transparent
    std::optional<bool> border{};           // single-line border; unset: the kind's default
    uint32_t backColor = kNoColor;
    uint32_t foreColor = kNoColor;
    uint32_t borderColor = kNoColor;
    uint32_t fillColor = 0;
    bool filled = false;                  // shape with an opaque fill
    ShapeKind shape = ShapeKind::Rectangle;
    FontDef font{};
    QString toolTip{};
    const char* mouseIcon = nullptr;      // custom mouse pointer
    int hotX = 0, hotY = 0;               // its hot spot, pixels
    bool stretch = false;                 // image drawn to the control's size
    char shortcut = 0;                    // menu: Ctrl + this letter
    bool checked = false;                 // menu
};

// What of a control changes while its window is loaded: the properties the
// windows write and the user's own changes. Loading copies them from the
// table row (the picture at load only); everything else is read from the
// row itself.
struct ControlState {
    float left = 0, top = 0, width = 0, height = 0;
    QString caption{};                      // caption, or text of text and combo boxes
    Picture picture{};
    bool visible = true;
    bool enabled = true;
    int value = 0;                        // check box, option button, slider, list box, tab strip
    int interval = 0;                     // timer
    bool checked = false;                 // menu
    uint32_t backColor = kNoColor;
    uint32_t foreColor = kNoColor;
    QString toolTip{};

    // The row's values, no picture loaded.
    static ControlState of(const ControlDef& def);
};

} // namespace rt
