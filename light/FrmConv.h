#pragma once
// Light-years to kilometres: a number typed on the left, the arrow converts,
// the kilometres show on the right and a short note on what a light-year
// means appears under them. A starfield picture covers the whole window.
#include "runtime/program.h"

class FrmConv final : public rt::FormOf<FrmConv> {
public:
    // Wingdings 0xF0 is an outlined arrow pointing right.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 1725, .top = 1950, .width = 975, .height = 480,
                                      .caption = QString(QChar(0xF0)), .tabIndex = 2, .backColor = 0x0000C0C0,
                                      .font = {"Wingdings", 21.75f}}};
    rt::TextBox TxtAL{this, {.name = "TxtAL", .left = 600, .top = 2040, .width = 735, .height = 285,
                             .tabIndex = 0, .alignment = rt::Align::Center}};
    // The "Retour" picture and its pressed twin underneath.
    rt::Image Image2{this, {.name = "Image2", .left = 4920, .top = 2880, .width = 540, .height = 540,
                            .picture = "conv.retourRaised", .toolTip = "Retour"}};
    rt::Image Image3{this, {.name = "Image3", .left = 4920, .top = 2880, .width = 540, .height = 540,
                            .picture = "conv.retourPressed"}};
    rt::Label Label5{this, {.name = "Label5", .left = 4560, .top = 2040, .width = 975, .height = 255,
                            .caption = "Kilomètres", .tabIndex = 7, .transparent = true, .foreColor = 0x00FFFFFF}};
    // Revealed by the first conversion.
    rt::Label Label1{this, {.name = "Label1", .left = 360, .top = 2520, .width = 4575, .height = 975,
                            .caption = explanation(), .visible = false, .tabIndex = 6, .transparent = true,
                            .foreColor = 0x00FFFFFF}};
    // Tick marks under the result box, spaced by blanks.
    rt::Label Label4{this, {.name = "Label4", .left = 2640, .top = 2280, .width = 1815, .height = 255,
                            .caption = ticks(), .tabIndex = 5, .transparent = true, .foreColor = 0x0000FFFF}};
    // The runs of blanks push the last word onto a second line.
    rt::Label Label3{this, {.name = "Label3", .left = 3000, .top = 1560, .width = 1575, .height = 375,
                            .caption = "Equivalence en" + QString(13, QLatin1Char(' ')) + "kilomètres...",
                            .tabIndex = 4, .transparent = true, .foreColor = 0x00FFFFFF,
                            .font = {"MS Sans Serif", 8.25f, false, true}}};
    rt::Label Label2{this, {.name = "Label2", .left = 360, .top = 1560, .width = 1335, .height = 375,
                            .caption = "Nombre d'années" + QString(8, QLatin1Char(' ')) + "lumière...",
                            .tabIndex = 3, .transparent = true, .foreColor = 0x0000FFFF,
                            .font = {"MS Sans Serif", 8.25f, false, true}}};
    rt::Label LblKm{this, {.name = "LblKm", .left = 2880, .top = 2040, .width = 1575, .height = 255,
                           .tabIndex = 1, .alignment = rt::Align::Right, .transparent = true, .border = true,
                           .foreColor = 0x00FFFFFF}};
    rt::Image Image1{this, {.name = "Image1", .left = 0, .top = 0, .width = 5595, .height = 3525,
                            .picture = "conv.starfield"}};

    FrmConv();

private:
    void Command1_Click();
    void Image2_MouseDown();
    void Image2_MouseUp();

    static QString explanation();
    static QString ticks();
};
