#pragma once
// The lightning experiment: "Eclair" on the flash, "Bruit" on the thunder;
// the seconds between the two presses give the distance of the stroke at the
// velocity of sound, in metres or kilometres. The two clock readings wait in
// hidden text boxes, so every opening starts from the definition.
#include "runtime/program.h"

class FrmEclairs final : public rt::FormOf<FrmEclairs> {
public:
    rt::Frame Frame1{this, {.name = "Frame1", .left = 0, .top = 1080, .width = 3375, .height = 1815,
                            .caption = "Eclair", .tabIndex = 0}};
    rt::Frame Frame2{this, {.name = "Frame2", .container = &Frame1, .left = 120, .top = 840, .width = 3135,
                            .height = 855, .caption = "Distance de l'éclair :", .tabIndex = 8}};
    rt::OptionButton Kilo{this, {.name = "Kilo", .container = &Frame2, .left = 1920, .top = 480, .width = 1095,
                                 .height = 255, .caption = "Kilomètres", .tabIndex = 11}};
    rt::OptionButton Metre{this, {.name = "Metre", .container = &Frame2, .left = 1920, .top = 240, .width = 855,
                                  .height = 255, .caption = "Mètres", .tabIndex = 10}};
    rt::TextBox Text4{this, {.name = "Text4", .container = &Frame2, .left = 240, .top = 285, .width = 1335,
                             .height = 375, .tabIndex = 9, .alignment = rt::Align::Center}};
    rt::TextBox Text3{this, {.name = "Text3", .container = &Frame1, .left = 2160, .top = 360, .width = 735,
                             .height = 375, .enabled = false, .tabIndex = 6, .alignment = rt::Align::Right}};
    // Clock readings of the thunder and of the flash.
    rt::TextBox Text2{this, {.name = "Text2", .container = &Frame1, .left = 1200, .top = 360, .width = 735,
                             .height = 285, .caption = "Text2", .visible = false, .tabIndex = 5}};
    rt::TextBox Text1{this, {.name = "Text1", .container = &Frame1, .left = 480, .top = 360, .width = 735,
                             .height = 285, .caption = "Text1", .visible = false, .tabIndex = 4}};
    // One place, two buttons: exactly one of them is seen at a time.
    rt::CommandButton Command2{this, {.name = "Command2", .container = &Frame1, .left = 1080, .top = 360,
                                      .width = 975, .height = 375, .caption = "Bruit", .visible = false,
                                      .tabIndex = 3}};
    rt::CommandButton Command1{this, {.name = "Command1", .container = &Frame1, .left = 1080, .top = 360,
                                      .width = 975, .height = 375, .caption = "Eclair", .tabIndex = 2}};
    rt::Image Image1{this, {.name = "Image1", .container = &Frame1, .left = 240, .top = 240, .width = 480,
                            .height = 480, .picture = "eclairs.stopwatch"}};
    rt::Label Label2{this, {.name = "Label2", .container = &Frame1, .left = 3000, .top = 435, .width = 375,
                            .height = 255, .caption = "sec", .tabIndex = 7, .transparent = true}};
    // The way back: the check mark and its highlighted twin underneath.
    rt::Image Image2{this, {.name = "Image2", .left = 3840, .top = 2280, .width = 405, .height = 405,
                            .picture = "eclairs.checkDeep"}};
    rt::Image Image3{this, {.name = "Image3", .left = 3840, .top = 2280, .width = 405, .height = 405,
                            .picture = "eclairs.checkShallow", .toolTip = "Retour"}};
    rt::Image Eclair{this, {.name = "Eclair", .left = 3720, .top = 1440, .width = 480, .height = 480,
                            .picture = "eclairs.bolt", .visible = false}};
    rt::Image Oreille{this, {.name = "Oreille", .left = 3720, .top = 1440, .width = 480, .height = 480,
                             .picture = "eclairs.ear", .visible = false}};
    rt::Label Label1{this, {.name = "Label1", .left = 120, .top = 120, .width = 4335, .height = 855,
                            .caption = instructions(), .tabIndex = 1}};

    FrmEclairs();

    // The velocity of sound in air, metres per second.
    static constexpr double kSoundSpeed = 340;
    static QString instructions();
    static QString noTimeYet();

private:
    void Command1_Click();
    void Command2_Click();
    void nudgeStopwatch();
    void restoreStopwatch();
    void Kilo_Click();
    void Metre_MouseDown();
    void Form_MouseMove();
    void Image2_MouseMove();
    void Image3_Click();
};
