#pragma once
// The universe lectures: one window for both of them. A title banner, a
// column of animated illustrations beside an old computer monitor whose
// screen shows the page text, and a bar with the page label and three
// buttons. The window keeps no page number: the page label's caption is the
// whole state of the lecture, written by the main window's two entries and
// moved on by the page buttons.
#include "lectures/lecture_pages.h"
#include "runtime/program.h"

#include <cstdint>

class FrmBig final : public rt::FormOf<FrmBig> {
public:
    // Front-most first: the buttons lie above every picture.
    rt::Timer Timer5{this, {.name = "Timer5", .enabled = false, .interval = 100}};   // contraction
    rt::Timer Timer4{this, {.name = "Timer4", .enabled = false, .interval = 100}};   // bouncing ball
    rt::Timer Timer3{this, {.name = "Timer3", .enabled = false, .interval = 150}};   // big-bang flash
    rt::Timer Timer2{this, {.name = "Timer2", .enabled = false, .interval = 100}};   // expansion
    rt::CommandButton Command3{this, {.name = "Command3", .left = 5040, .top = 4800, .width = 615, .height = 495,
                                      .caption = "&OK", .tabIndex = 2, .font = {"Times New Roman", 9.75f},
                                      .toolTip = "Retour"}};
    // Hands drawn by the symbol font: "F" points right, "E" points left.
    rt::CommandButton Command2{this, {.name = "Command2", .left = 3240, .top = 4800, .width = 615, .height = 495,
                                      .caption = "F", .tabIndex = 1, .font = {"Wingdings", 27.75f},
                                      .toolTip = "Suivant"}};
    rt::CommandButton Command1{this, {.name = "Command1", .left = 1920, .top = 4800, .width = 615, .height = 495,
                                      .caption = "E", .tabIndex = 0, .font = {"Wingdings", 27.75f},
                                      .toolTip = "Précédent"}};
    rt::Timer Timer1{this, {.name = "Timer1", .interval = 100}};   // the unroll opening
    rt::Timer Tim{this, {.name = "Tim", .interval = 200}};         // the blinking cursor
    rt::Label lblFin{this, {.name = "lblFin", .left = 4080, .top = 3000, .width = 855, .height = 495,
                            .caption = "FIN", .visible = false, .tabIndex = 6, .transparent = true,
                            .foreColor = 0x00FFFFFF, .font = {"Times New Roman", 20.25f, true, true}}};
    rt::Image im8{this, {.name = "im8", .left = 480, .top = 2640, .width = 675, .height = 360,
                         .picture = "big.infinity", .visible = false}};
    // In front of the ball, so that the ball may sink a little into it.
    rt::Image ImSol{this, {.name = "ImSol", .left = 165, .top = 3135, .width = 1395, .height = 720,
                           .picture = "big.ground", .visible = false}};
    rt::Shape Shape3{this, {.name = "Shape3", .left = 2160, .top = 3450, .width = 135, .height = 135,
                            .fillColor = 0x00008000, .filled = true}};
    rt::Label Label1{this, {.name = "Label1", .left = 2160, .top = 3240, .width = 615, .height = 255,
                            .caption = "Ready", .tabIndex = 5, .transparent = true, .foreColor = 0x00008000,
                            .font = {"MS Sans Serif", 8.25f, true}}};
    rt::Label LblText{this, {.name = "LblText", .left = 2160, .top = 1440, .width = 2775, .height = 1935,
                             .visible = false, .tabIndex = 4, .transparent = true, .foreColor = 0x0000C0C0,
                             .font = {"MS Sans Serif", 8.25f, true}}};
    rt::Label LblPage{this, {.name = "LblPage", .left = 360, .top = 4920, .width = 1215, .height = 255,
                             .caption = "Page 0 / 0", .tabIndex = 3, .transparent = true,
                             .font = {"MS Sans Serif", 8.25f, true}}};
    rt::Shape Shape2{this, {.name = "Shape2", .left = 120, .top = 4680, .width = 5655, .height = 735}};
    // The big-bang flash; it starts a little left of the window.
    rt::Shape Shape{this, {.name = "Shape", .left = -120, .top = 2460, .width = 1695, .height = 135,
                           .visible = false, .borderColor = 0x0000FFFF, .fillColor = 0x0000FFFF, .filled = true,
                           .shape = rt::ShapeKind::Oval}};
    rt::Shape Shape1{this, {.name = "Shape1", .left = 120, .top = 720, .width = 5655, .height = 3855}};
    rt::Image ImGalac2{this, {.name = "ImGalac2", .left = 420, .top = 2400, .width = 915, .height = 450,
                              .picture = "big.galaxy", .visible = false}};
    // The banners are wider than the window: their right end is cut off.
    rt::Image ImBig{this, {.name = "ImBig", .left = 0, .top = 0, .width = 6720, .height = 600,
                           .picture = "big.bannerBigBang"}};
    rt::Image ImJour{this, {.name = "ImJour", .left = 0, .top = 0, .width = 6720, .height = 570,
                            .picture = "big.bannerFuture"}};
    rt::Image ImBalle{this, {.name = "ImBalle", .left = 600, .top = 2835, .width = 300, .height = 300,
                             .picture = "big.ball", .visible = false}};
    rt::Image ImPoint{this, {.name = "ImPoint", .left = 480, .top = 2040, .width = 705, .height = 1065,
                             .picture = "big.question"}};
    rt::Image Image2{this, {.name = "Image2", .left = 1575, .top = 840, .width = 3870, .height = 3495,
                            .picture = "big.monitor"}};
    rt::Image imUni{this, {.name = "imUni", .left = 120, .top = 1440, .width = 1395, .height = 2160,
                           .picture = "big.universes", .visible = false}};
    rt::Image ImOb{this, {.name = "ImOb", .left = 150, .top = 1980, .width = 1395, .height = 1455,
                          .picture = "big.darkMass", .visible = false}};
    rt::Image ImGalac1{this, {.name = "ImGalac1", .left = 420, .top = 2085, .width = 915, .height = 450,
                              .picture = "big.galaxyTurned", .visible = false}};

    // The ball's rise per tick in twips, and its offset from its resting
    // place (negative: higher). They outlive the window: a new opening
    // throws the ball again from wherever the last one left it.
    std::int16_t VitBalle = 0;
    std::int32_t PosBalle = 0;

    FrmBig();

    // The first page of each lecture, which the main window's entries write.
    static QString bigBangFirstPage();
    static QString futureFirstPage();

private:
    void Form_Load();
    void Timer1_Timer();
    void Tim_Timer();
    void Command3_Click();
    // Paging.
    void Command1_Click();
    void Command2_Click();
    void turnPage(lectures::Way way);
    void turnTo(const lectures::Turn& turn);
    void showIllustrations(unsigned before, unsigned after);
    void switchAnimation(lectures::Animation from, lectures::Animation to);
    rt::Timer* timerOf(lectures::Animation animation);
    // The four animations.
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
};
