#pragma once
// The two-click experiment: "Click", then "ReClick" as fast as possible; the
// window tells how many times light went round the Earth in between. The
// globe then shown opens the figures used. The two clock readings wait in
// hidden text boxes, so every opening starts from the definition.
#include "runtime/program.h"

class FrmOmbre final : public rt::FormOf<FrmOmbre> {
public:
    // Clock readings of "ReClick" and of "Click".
    rt::TextBox Text2{this, {.name = "Text2", .left = 3240, .top = 2640, .width = 735, .height = 285,
                             .caption = "Text2", .visible = false, .tabIndex = 6}};
    rt::TextBox Text1{this, {.name = "Text1", .left = 240, .top = 120, .width = 615, .height = 375,
                             .caption = "Text1", .visible = false, .tabIndex = 5}};
    rt::CommandButton Command3{this, {.name = "Command3", .left = 120, .top = 2760, .width = 975, .height = 375,
                                      .caption = "&OK", .tabIndex = 2}};
    rt::CommandButton Command2{this, {.name = "Command2", .left = 3120, .top = 2640, .width = 975, .height = 495,
                                      .caption = "ReClick", .enabled = false, .tabIndex = 0}};
    rt::CommandButton Command1{this, {.name = "Command1", .left = 0, .top = 0, .width = 975, .height = 495,
                                      .caption = "Click", .tabIndex = 1}};
    rt::Image Image1{this, {.name = "Image1", .left = 1680, .top = 2160, .width = 720, .height = 705,
                            .picture = "ombre.globe", .visible = false, .mouseIcon = "ombre.hand",
                            .hotX = 12, .hotY = 5}};
    rt::Label Label4{this, {.name = "Label4", .left = 1560, .top = 1560, .width = 1935, .height = 255,
                            .caption = "fois le tour de la Terre ....", .visible = false, .tabIndex = 8,
                            .transparent = true}};
    rt::Label Label3{this, {.name = "Label3", .left = 240, .top = 1080, .width = 3615, .height = 495,
                            .caption = "Bravo !, mais pendant que vous avez cliqué deux fois, la lumière a "
                                       "parcourue une distance égale à ",
                            .visible = false, .tabIndex = 7, .transparent = true}};
    rt::Label Label2{this, {.name = "Label2", .left = 360, .top = 1560, .width = 1095, .height = 255,
                            .tabIndex = 4, .alignment = rt::Align::Right}};
    rt::Label Label1{this, {.name = "Label1", .left = 720, .top = 600, .width = 2895, .height = 495,
                            .caption = "Veuillez cliquer le plus rapidement sur Click, puis sur ReClick ...",
                            .tabIndex = 3, .transparent = true}};
    rt::Image Image2{this, {.name = "Image2", .left = 1680, .top = 240, .width = 2100, .height = 2100,
                            .picture = "ombre.arrow", .visible = false}};

    FrmOmbre();

    // 300 000 km/s around a 40 000 km Earth.
    static constexpr double kTurnsPerSecond = 7.5;
    static QString unitsText();

private:
    void Command1_MouseDown();
    void Command2_Click();
    void Command3_Click();
    void Form_MouseUp();
    void Image1_MouseDown();
    void Image1_MouseUp();
};
