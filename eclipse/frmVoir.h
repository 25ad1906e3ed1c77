/*
 * Declares the advice window as fixed controls built in declaration order: three labels of text at
 * the top, then a labelled drawing whose parts lines point at. Only the OK button has a handler,
 * which is private and wired in the constructor.
 */
#pragma once
// Advice on watching the eclipse without harm: three sentences, then a
// drawing that recommends proper eclipse glasses and forbids slides.
#include "runtime/program.h"

class frmVoir final : public rt::FormOf<frmVoir> {
public:
    // Last in the tab order at 7; the labels take 0 to 6.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 3720, .top = 3600, .width = 1095, .height = 375,
                                      .caption = "O&K", .tabIndex = 7}};
    rt::Label Label7{this, {.name = "Label7", .left = 120, .top = 1080, .width = 5055, .height = 495,
                            .caption = "Il ne faut pas prendre a la légère la sécurité de vos yeux, cela peut causer "
                                       "de grands dommages  .",
                            .tabIndex = 6}};
    rt::Label Label6{this, {.name = "Label6", .left = 120, .top = 600, .width = 5175, .height = 495,
                            .caption = "N'héssayez pas de vous en fabriquer, achetez en, ou procurez les vous par de "
                                       "organismes officiels.",
                            .tabIndex = 5}};
    rt::Label Label5{this, {.name = "Label5", .left = 120, .top = 120, .width = 5055, .height = 495,
                            .caption = "Pour pouvoir apprécier totalement les éclipses de soleil, il faut protéger "
                                       "ses yeux par des lunettes.",
                            .tabIndex = 4}};
    // Transparent and placed at 960, 3360, inside the drawing's area of 120 to 3480 across by 1920
    // to 4005 down.
    rt::Label Label4{this, {.name = "Label4", .left = 960, .top = 3360, .width = 495, .height = 375,
                            .caption = "OU", .tabIndex = 3, .transparent = true, .font = {"Arial", 14.25f}}};
    rt::Label Label3{this, {.name = "Label3", .left = 3600, .top = 2880, .width = 1575, .height = 495,
                            .caption = "Les diapos sont a proscrire !!", .tabIndex = 2}};
    // Line4 and Line3 both start from 3600, 3000, just below the slide warning at 3600, 2880, and
    // fan out to 3120 and 2040 at height 3480, inside the drawing.
    rt::Line Line4{this, {.name = "Line4", .x1 = 3120, .y1 = 3480, .x2 = 3600, .y2 = 3000}};
    rt::Line Line3{this, {.name = "Line3", .x1 = 3600, .y1 = 3000, .x2 = 2040, .y2 = 3480}};
    rt::Label Label2{this, {.name = "Label2", .left = 3540, .top = 1800, .width = 1485, .height = 255,
                            .caption = "Elastique", .tabIndex = 1}};
    // Runs from the drawing to 3450, 1935, next to the Elastique label at 3540, 1800.
    rt::Line Line2{this, {.name = "Line2", .x1 = 2400, .y1 = 2160, .x2 = 3450, .y2 = 1935}};
    rt::Label Label1{this, {.name = "Label1", .left = 3510, .top = 2190, .width = 1740, .height = 480,
                            .caption = "Utilisez des lunettes officielles        ", .tabIndex = 0}};
    // Starts at 3480, 2280 beside the glasses label, and is the only line given an explicit border
    // colour.
    rt::Line Line1{this, {.name = "Line1", .x1 = 3480, .y1 = 2280, .x2 = 2160, .y2 = 2640,
                          .borderColor = 0x00000000}};
    // Back-most: the pointer lines and "OU" are drawn over it.
    rt::Image Image1{this, {.name = "Image1", .left = 120, .top = 1920, .width = 3360, .height = 2085,
                            .picture = "voir.drawing"}};

    frmVoir();

private:
    void Command1_Click();
};
