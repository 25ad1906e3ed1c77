/*
 * Declares the explanation window, in which the paragraphs, the legend and the formula's text are
 * labels and the fraction bar and root sign are Line controls placed by coordinates, so moving one
 * label means moving its lines with it. Its only handler is the OK button's.
 */
#pragma once
// A short explanation of the time-dilation formula that the lab computes:
// two paragraphs, the formula drawn with labels and lines, and its legend.
#include "runtime/program.h"

class FrmLorentzE final : public rt::FormOf<FrmLorentzE> {
public:
    rt::CommandButton Command1{this, {.name = "Command1", .left = 3120, .top = 3960, .width = 1095, .height = 375,
                                      .caption = "&OK", .tabIndex = 0}};
    rt::Label Label8{this, {.name = "Label8", .left = 120, .top = 3840, .width = 2895, .height = 375,
                            .caption = "Pour plus d'infos sur la théorie de Lorentz, consultez le fichier d'aide"}};
    rt::Label Label7{this, {.name = "Label7", .left = 1680, .top = 3000, .width = 2415, .height = 855,
                            .caption = legend()}};
    // The square-root sign over the text of Label6.
    rt::Line Line4{this, {.name = "Line4", .x1 = 1455, .y1 = 3195, .x2 = 870, .y2 = 3195}};
    rt::Line Line3{this, {.name = "Line3", .x1 = 855, .y1 = 3195, .x2 = 735, .y2 = 3495}};
    rt::Line Line2{this, {.name = "Line2", .x1 = 660, .y1 = 3270, .x2 = 735, .y2 = 3510}};
    // The blanks leave room for the square-root sign.
    rt::Label Label6{this, {.name = "Label6", .left = 525, .top = 3240, .width = 975, .height = 255,
                            .caption = "=      1-(v/c) ²"}};
    rt::Label Label5{this, {.name = "Label5", .left = 285, .top = 3480, .width = 375, .height = 255, .caption = "T"}};
    // The fraction bar between t above (Label4) and T below (Label5), so the drawing reads t / T =
    // √(1 − (v/c)²), the factor lorentz::compute multiplies or divides by.
    rt::Line Line1{this, {.name = "Line1", .x1 = 405, .y1 = 3360, .x2 = 285, .y2 = 3360}};
    rt::Label Label4{this, {.name = "Label4", .left = 285, .top = 3120, .width = 135, .height = 255, .caption = "t"}};
    rt::Label Label3{this, {.name = "Label3", .left = 240, .top = 1560, .width = 3855, .height = 1335,
                            .caption = secondParagraph()}};
    rt::Label Label2{this, {.name = "Label2", .left = 240, .top = 720, .width = 3855, .height = 1095,
                            .caption = firstParagraph()}};
    rt::Label Label1{this, {.name = "Label1", .left = 600, .top = 120, .width = 3015, .height = 375,
                            .caption = "La théorie de Lorentz...", .font = {"Arial", 14.25f, false, true}}};

    FrmLorentzE();

private:
    void Command1_Click();

    // Static so the member initialisers above can call them while the form is still being built.
    static QString firstParagraph();
    static QString secondParagraph();
    static QString legend();
};
