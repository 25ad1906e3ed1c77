/*
 * Declares the lab window's controls with their positions and sizes, the two widths it switches
 * between, and the handlers its events reach. The window is split into a velocity band framed by
 * Shape2 and two time rows framed by Shape1 and divided by Line5: the upper row pairs TxtTerre and
 * CmdDonne1 with LblVaisseau, and the lower row pairs TxtVaisseau and CmdDonne2 with LblTerre.
 * Several controls start hidden and share a place with others, so which one shows depends on state
 * set by the handlers and by the tour panel frmAide, which shows and hides Image4 to Image7 and
 * resets Command3.
 */
#pragma once
// The Lorentz lab: a ship's velocity and a duration in, the other side's
// duration out. Borderless; its right-hand strip holds the velocity slider
// and only comes into view in percent mode.
#include "runtime/program.h"

class FrmLorentzA final : public rt::FormOf<FrmLorentzA> {
public:
    // Starts the guided tour; frmAide re-enables it and writes this same caption back when its
    // panel closes, so the two texts must stay alike.
    rt::CommandButton Command3{this, {.name = "Command3", .left = 120, .top = 4200, .width = 1935, .height = 375,
                                      .caption = "&Aide en ligne", .tabIndex = 25}};
    // Spans x 6120 to 6750, exactly the band between kNarrowWidth (6045) and kWideWidth (6750), so
    // it is cut off in the narrow layout and fills the strip in the wide one. Its value starts at
    // the top of its 0 to 100 range.
    rt::Slider Slider1{this, {.name = "Slider1", .left = 6120, .top = 0, .width = 630, .height = 4695,
                              .tabIndex = 21, .value = 100, .min = 0, .max = 100}};
    rt::CommandButton Command2{this, {.name = "Command2", .left = 3960, .top = 1560, .width = 1695, .height = 375,
                                      .caption = "En pourcents...", .tabIndex = 20}};
    // Sits in the lower row, level with TxtVaisseau and beside LblTerre, below the dividing Line5
    // at y 3120.
    rt::CommandButton CmdDonne2{this, {.name = "CmdDonne2", .left = 2400, .top = 3360, .width = 975, .height = 375,
                                       .caption = "Donne ...", .tabIndex = 14, .toolTip = "Calcul..."}};
    // Sits in the upper row, between TxtTerre and LblVaisseau, above the dividing Line5 at y 3120.
    rt::CommandButton CmdDonne1{this, {.name = "CmdDonne1", .left = 2400, .top = 2520, .width = 975, .height = 375,
                                       .caption = "Donne ...", .tabIndex = 8, .toolTip = "Calcul..."}};
    rt::TextBox TxtVaisseau{this, {.name = "TxtVaisseau", .left = 720, .top = 3435, .width = 975, .height = 375,
                                   .tabIndex = 4,
                                   .toolTip = "Nombre d'années qui se sont écoulées sur le vaisseau"}};
    rt::TextBox TxtTerre{this, {.name = "TxtTerre", .left = 720, .top = 2520, .width = 975, .height = 375,
                                .tabIndex = 3, .toolTip = "Nombre d'années qui se sont écoulées sur terre"}};
    rt::TextBox TxtVit{this, {.name = "TxtVit", .left = 360, .top = 1560, .width = 1095, .height = 375,
                              .tabIndex = 2, .toolTip = "Inscrivez içi la vitesse du vaisseau"}};
    rt::CommandButton CmdHelp{this, {.name = "CmdHelp", .left = 2160, .top = 4200, .width = 2055, .height = 375,
                                     .caption = "&Explication brève...", .tabIndex = 1}};
    // Tab index 0 puts OK first in the tab order, ahead of the velocity box at 2.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 4320, .top = 4200, .width = 1455, .height = 375,
                                      .caption = "&OK", .tabIndex = 0}};
    // The tour's pointers.
    rt::Image Image7{this, {.name = "Image7", .left = 5625, .top = 3435, .width = 450, .height = 525,
                            .picture = "lorentz.arrowPurpleSlider", .visible = false}};
    rt::Image Image6{this, {.name = "Image6", .left = 4560, .top = 960, .width = 525, .height = 450,
                            .picture = "lorentz.arrowGreenDown", .visible = false}};
    rt::Image Image5{this, {.name = "Image5", .left = 240, .top = 2520, .width = 450, .height = 525,
                            .picture = "lorentz.arrowPurpleRight", .visible = false}};
    // frmAide shows this one on load, just above the velocity box, and hides all four pointers
    // when its panel is closed.
    rt::Image Image4{this, {.name = "Image4", .left = 960, .top = 840, .width = 450, .height = 450,
                            .picture = "lorentz.arrowRed", .visible = false}};
    // The close picture and its pressed twin underneath.
    rt::Image Image2{this, {.name = "Image2", .left = 5760, .top = 60, .width = 240, .height = 210,
                            .picture = "lorentz.closeRaised"}};
    // Same rectangle as Image2, from x 5760 to 6000, so the close pictures stay inside the narrow
    // layout's 6045.
    rt::Image Image3{this, {.name = "Image3", .left = 5760, .top = 60, .width = 240, .height = 210,
                            .picture = "lorentz.closePressed"}};
    rt::Label Label14{this, {.name = "Label14", .left = 4680, .top = 1560, .width = 975, .height = 375,
                             .caption = "..de la vitesse de la lumière", .visible = false, .transparent = true,
                             .foreColor = 0x00000000}};
    // Right-aligned in x 3720 to 4695, so the percentage ends where Label14 begins at 4680; both
    // start hidden and lie over Command2, which spans 3960 to 5655.
    rt::Label Label13{this, {.name = "Label13", .left = 3720, .top = 1560, .width = 975, .height = 375,
                             .caption = "0 %", .visible = false, .alignment = rt::Align::Right,
                             .transparent = true, .foreColor = 0x00000000, .font = {"Arial", 15.75f}}};
    // Starts hidden at nearly the spot of Label8, the km/s note at x 1560 and y 1440, so the two
    // overlap when both are visible.
    rt::Label Label12{this, {.name = "Label12", .left = 1560, .top = 1560, .width = 2415, .height = 495,
                             .caption = "Actionnez la molette de droite pour augmenter la vitesse de vol.",
                             .visible = false, .transparent = true, .foreColor = 0x00000000}};
    // The lit and unlit bulbs share one 480-square spot at 120, 120; Allume starts hidden, so the
    // bulb begins unlit.
    rt::Image Allume{this, {.name = "Allume", .left = 120, .top = 120, .width = 480, .height = 480,
                            .picture = "lorentz.bulbLit", .visible = false}};
    rt::Image Eteind{this, {.name = "Eteind", .left = 120, .top = 120, .width = 480, .height = 480,
                            .picture = "lorentz.bulbOff"}};
    rt::Label Label11{this, {.name = "Label11", .left = 345, .top = 2070, .width = 615, .height = 195,
                             .caption = "Temps", .backColor = 0x00FFFFFF, .foreColor = 0x00000000}};
    rt::Label Label10{this, {.name = "Label10", .left = 480, .top = 3180, .width = 1455, .height = 255,
                             .caption = "Temps sur Vaisseau", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label9{this, {.name = "Label9", .left = 3360, .top = 2190, .width = 1455, .height = 255,
                            .caption = "Temps sur Vaisseau", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label3{this, {.name = "Label3", .left = 3360, .top = 3120, .width = 1455, .height = 255,
                            .caption = "Temps sur Terre", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label2{this, {.name = "Label2", .left = 600, .top = 2280, .width = 1455, .height = 255,
                            .caption = "Temps sur Terre", .transparent = true, .foreColor = 0x00000000}};
    // Bordered and right-aligned with no caption, so it shows an empty box until a result is
    // written.
    rt::Label LblTerre{this, {.name = "LblTerre", .left = 3600, .top = 3480, .width = 975, .height = 375,
                              .alignment = rt::Align::Right, .border = true,
                              .toolTip = "Nombre d'années qui s'est écoulées sur terre"}};
    rt::Label Label8{this, {.name = "Label8", .left = 1560, .top = 1440, .width = 2325, .height = 615,
                            .caption = "en Km/s (il faut s'approcher de 300 000 km/s pour que cela devienne "
                                       "impressionnant)",
                            .transparent = true, .foreColor = 0x00000000, .font = {"Arial", 8.25f}}};
    rt::Label Label7{this, {.name = "Label7", .left = 4680, .top = 3390, .width = 615, .height = 375,
                            .caption = "Années sur terre", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label6{this, {.name = "Label6", .left = 1800, .top = 3360, .width = 660, .height = 615,
                            .caption = "Années sur le vaisseau", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label5{this, {.name = "Label5", .left = 4680, .top = 2400, .width = 660, .height = 615,
                            .caption = "Années sur le vaisseau", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label4{this, {.name = "Label4", .left = 1800, .top = 2520, .width = 615, .height = 375,
                            .caption = "Années sur terre", .transparent = true, .foreColor = 0x00000000}};
    rt::Label Label1{this, {.name = "Label1", .left = 360, .top = 1320, .width = 1575, .height = 255,
                            .caption = "Vitesse du vaisseau", .backColor = 0x00FFFFFF, .foreColor = 0x00000000}};
    rt::Shape Shape2{this, {.name = "Shape2", .left = 120, .top = 1440, .width = 5655, .height = 615,
                            .borderColor = 0x00000000}};
    rt::Line Line5{this, {.name = "Line5", .x1 = 5760, .y1 = 3120, .x2 = 120, .y2 = 3120, .borderColor = 0x00000000}};
    rt::Shape Shape1{this, {.name = "Shape1", .left = 120, .top = 2160, .width = 5655, .height = 1935,
                            .borderColor = 0x00000000}};
    rt::Label LblVaisseau{this, {.name = "LblVaisseau", .left = 3600, .top = 2520, .width = 975, .height = 375,
                                 .alignment = rt::Align::Right, .border = true,
                                 .toolTip = "Nombre d'années qui se sont écoulées dans le vaisseau"}};
    // The paper background runs from x -105 to 6660, covering the narrow width but stopping 90
    // short of kWideWidth.
    rt::Image Image1{this, {.name = "Image1", .left = -105, .top = 0, .width = 6765, .height = 4875,
                            .picture = "lorentz.paper"}};

    FrmLorentzA();

    // Widths of the two layouts: the slider strip lies beyond the narrow one.
    static constexpr float kNarrowWidth = 6045;
    static constexpr float kWideWidth = 6750;

private:
    void Form_Load();
    void CmdDonne1_Click();
    void CmdDonne2_Click();
    void lightBulb(bool lit);
    void Image2_MouseDown();
    void Image2_MouseUp();
    void Command1_Click();
    void CmdHelp_Click();
    // The key handlers take the key code by reference, so a change made to it here reaches
    // whatever raised the event.
    void TxtVit_KeyPress(int& keyAscii);
    void TxtTerre_KeyPress(int& keyAscii);
    void Command2_Click();
    void Slider1_MouseMove();
    void Slider1_Scroll();
    void Command3_Click();
};
