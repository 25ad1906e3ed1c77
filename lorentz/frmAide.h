#pragma once
// The guided tour's help panel. The tour keeps no variable of its own: the
// step is the text this panel shows, together with which of the lab's
// pointers is visible.
#include "runtime/program.h"

class frmAide final : public rt::FormOf<frmAide> {
public:
    rt::Frame Frame1{this, {.name = "Frame1", .left = 0, .top = -90, .width = 1695, .height = 2535,
                            .tabIndex = 0, .backColor = 0x80000018}};
    rt::Label Label2{this, {.name = "Label2", .container = &Frame1, .left = 60, .top = 630, .width = 1575,
                            .height = 1890, .transparent = true}};
    // The close picture and its pressed twin, one pixel column further right.
    rt::Image Image1{this, {.name = "Image1", .container = &Frame1, .left = 1410, .top = 120, .width = 240,
                            .height = 210, .picture = "lorentz.closeRaised"}};
    rt::Image Image2{this, {.name = "Image2", .container = &Frame1, .left = 1425, .top = 120, .width = 240,
                            .height = 210, .picture = "lorentz.closePressed"}};
    rt::Label Label1{this, {.name = "Label1", .container = &Frame1, .left = 120, .top = 120, .width = 1095,
                            .height = 255, .caption = "- Aide en ligne -", .alignment = rt::Align::Center,
                            .transparent = true}};

    frmAide();

    // What the panel says at each step of the tour, 1 to 7.
    static QString stepText(int step);

    // The step is the text the panel shows, compared exactly. Like any use of
    // the panel's label, both load the panel unseen when it is not loaded.
    bool isAtStep(int step);
    void goToStep(int step);

private:
    void Form_Load();
    void Image1_MouseDown();
    void Image1_MouseUp();
};
