#pragma once
// The eclipse countdown: today's date and time, and the seconds left until
// 11 August 1999 at 12:30:00, refreshed ten times a second. The whole count
// lives in the click of a hidden button that only the timer presses; the
// window keeps no variables, its labels are its state.
#include "runtime/program.h"

class FrmRebours final : public rt::FormOf<FrmRebours> {
public:
    // Offstage: never seen, pressed by the timer alone.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 6240, .top = 2400, .width = 1095, .height = 375,
                                      .caption = "Command1", .visible = false}};
    // No interval of its own: it stays silent until the load starts it.
    rt::Timer Timer1{this, {.name = "Timer1"}};
    rt::Label Label8{this, {.name = "Label8", .left = 2565, .top = 2325, .width = 1575, .height = 495,
                            .caption = "secondes", .transparent = true, .foreColor = 0x0000FFFF,
                            .font = {"Arial", 18.0f}}};
    // The scene: the Sun's edge, the Earth, the Moon and its shadow, the banner.
    rt::Image Image6{this, {.name = "Image6", .left = 0, .top = 480, .width = 465, .height = 2700,
                            .picture = "rebours.sunEdge"}};
    rt::Image Image5{this, {.name = "Image5", .left = 4080, .top = 960, .width = 1800, .height = 1830,
                            .picture = "rebours.earth"}};
    rt::Image Image4{this, {.name = "Image4", .left = 2400, .top = 1440, .width = 2025, .height = 885,
                            .picture = "rebours.moonShadow"}};
    rt::Image Image3{this, {.name = "Image3", .left = 480, .top = 0, .width = 4455, .height = 1140,
                            .picture = "rebours.banner"}};
    rt::Image Image2{this, {.name = "Image2", .left = 4200, .top = 3000, .width = 825, .height = 540,
                            .picture = "rebours.mapThumb", .toolTip = "Trajectoire de l'éclipse"}};
    rt::Label Label9{this, {.name = "Label9", .left = 360, .top = 2760, .width = 4935, .height = 375,
                            .caption = "Eclipse totale de soleil du 11 août 1999, visible dans le Nord de la "
                                       "france vers 12h30",
                            .alignment = rt::Align::Center, .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Image Image1{this, {.name = "Image1", .left = 5280, .top = 3000, .width = 540, .height = 540,
                            .picture = "rebours.back", .toolTip = "Retour"}};
    rt::Label Label7{this, {.name = "Label7", .left = 2715, .top = 1215, .width = 495, .height = 255,
                            .caption = ", il est", .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label6{this, {.name = "Label6", .left = 675, .top = 1215, .width = 1335, .height = 360,
                            .caption = "Nous sommes le", .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label5{this, {.name = "Label5", .left = 6480, .top = 1440, .width = 2655, .height = 255,
                            .caption = "Label5", .visible = false, .transparent = true}};
    // Scratch: receives the second count; nothing reads it back.
    rt::Label Label3{this, {.name = "Label3", .left = 6480, .top = 1800, .width = 2655, .height = 255,
                            .caption = "Label3", .visible = false, .transparent = true}};
    rt::Label Label4{this, {.name = "Label4", .left = 660, .top = 2325, .width = 1815, .height = 375,
                            .caption = "999999999", .alignment = rt::Align::Right, .transparent = true,
                            .foreColor = 0x0000FFFF, .font = {"Arial", 18.0f}}};
    rt::Label Label2{this, {.name = "Label2", .left = 3195, .top = 1215, .width = 1095, .height = 255,
                            .caption = "Heure", .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label1{this, {.name = "Label1", .left = 1995, .top = 1215, .width = 855, .height = 240,
                            .caption = "Date", .transparent = true, .foreColor = 0x00FFFFFF}};
    // Pressed twins, behind their buttons until a press.
    rt::Image Image7{this, {.name = "Image7", .left = 4200, .top = 3000, .width = 825, .height = 540,
                            .picture = "rebours.mapThumbPressed"}};
    rt::Image Image8{this, {.name = "Image8", .left = 5280, .top = 3000, .width = 540, .height = 540,
                            .picture = "rebours.backPressed"}};

    FrmRebours();

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Image1_MouseDown();
    void Image1_MouseUp();
    void Image2_MouseDown();
    void Image2_MouseUp();

    // Date, time and seconds left; the state words only when asked.
    void count(bool withStates);
};
