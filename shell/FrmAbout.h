/*
 * Builds every control as a member whose caption, picture and place are fixed at construction; the
 * page texts come from static functions called in the initializers. The three pages share one
 * rectangle, 240 across and 1800 down, 4335 by 2175, inside the tab strip's area. Only Picture1
 * starts visible, which matches tab 1. Each page holds its own labels and images through
 * .container, so TabStrip1_Click only has to touch the three pages.
 */
#pragma once
// The about box: name, version and notices above three pages under a tab
// strip (the program, the figures it uses, further reading). A click on the
// bare background leaves a hidden word that "&OK" rewards.
#include "runtime/program.h"

class FrmAbout final : public rt::FormOf<FrmAbout> {
public:
    // Page 3: further reading.
    rt::PictureBox Picture3{this, {.name = "Picture3", .left = 240, .top = 1800, .width = 4335, .height = 2175,
                                   .visible = false, .tabIndex = 11, .border = false,
                                   .mouseIcon = "about.magnifier", .hotX = 11, .hotY = 11}};
    // Each icon stands at 120 across with its label at 600, at the same top as that label: 1200
    // here and 120 for the book.
    rt::Image Image3{this, {.name = "Image3", .container = &Picture3, .left = 120, .top = 1200, .width = 240,
                            .height = 240, .picture = "about.cdrom"}};
    rt::Label Label14{this, {.name = "Label14", .container = &Picture3, .left = 600, .top = 1200, .width = 3495,
                             .height = 975, .caption = multimediaList()}};
    rt::Image Image2{this, {.name = "Image2", .container = &Picture3, .left = 120, .top = 120, .width = 240,
                            .height = 240, .picture = "about.book"}};
    rt::Label Label8{this, {.name = "Label8", .container = &Picture3, .left = 600, .top = 120, .width = 3495,
                            .height = 1095, .caption = readingList()}};

    // Page 2: the figures, with the time-dilation formula drawn beside its name.
    rt::PictureBox Picture2{this, {.name = "Picture2", .left = 240, .top = 1800, .width = 4335, .height = 2175,
                                   .visible = false, .tabIndex = 9, .border = false,
                                   .mouseIcon = "about.magnifier", .hotX = 11, .hotY = 11}};
    // The values column starts at 2280, just past the end of Label6 at 360 + 1860 = 2220.
    rt::Label Label12{this, {.name = "Label12", .container = &Picture2, .left = 2280, .top = 720, .width = 1935,
                             .height = 1215, .caption = figureValues(), .transparent = true}};
    // The fraction bar of t over T is drawn at 360, between the t label at 120 and the T label at
    // 480.
    rt::Line Line6{this, {.name = "Line6", .container = &Picture2, .x1 = 2325, .y1 = 360, .x2 = 2520, .y2 = 360}};
    rt::Label Label11{this, {.name = "Label11", .container = &Picture2, .left = 2400, .top = 120, .width = 135,
                             .height = 255, .caption = "t"}};
    rt::Label Label10{this, {.name = "Label10", .container = &Picture2, .left = 2400, .top = 480, .width = 375,
                             .height = 255, .caption = "T"}};
    // The blanks leave room for the square-root sign drawn by the lines below.
    rt::Label Label9{this, {.name = "Label9", .container = &Picture2, .left = 2625, .top = 255, .width = 975,
                            .height = 255, .caption = "=      1-(v/c) ²", .transparent = true}};
    // With Line3 and Line4 it draws the root sign. This line is a short stroke down to 510, Line3
    // goes back up to 195, and Line4 is a bar from 2985 to 3570 over the text.
    rt::Line Line2{this, {.name = "Line2", .container = &Picture2, .x1 = 2775, .y1 = 270, .x2 = 2850, .y2 = 510}};
    rt::Line Line3{this, {.name = "Line3", .container = &Picture2, .x1 = 2985, .y1 = 195, .x2 = 2865, .y2 = 495}};
    rt::Line Line4{this, {.name = "Line4", .container = &Picture2, .x1 = 3570, .y1 = 195, .x2 = 2985, .y2 = 195}};
    // Its width of 1860 is what the blank runs in figureNames are counted for; changing the width
    // moves the line breaks.
    rt::Label Label6{this, {.name = "Label6", .container = &Picture2, .left = 360, .top = 330, .width = 1860,
                            .height = 1620, .caption = figureNames()}};

    // Page 1: the program, and where to write to.
    rt::PictureBox Picture1{this, {.name = "Picture1", .left = 240, .top = 1800, .width = 4335, .height = 2175,
                                   .tabIndex = 7, .border = false,
                                   .mouseIcon = "about.magnifier", .hotX = 11, .hotY = 11}};
    rt::Label Label13{this, {.name = "Label13", .container = &Picture1, .left = 1800, .top = 1560, .width = 2535,
                             .height = 615, .caption = postalAddress()}};
    rt::Label Label3{this, {.name = "Label3", .container = &Picture1, .left = 120, .top = 120, .width = 4095,
                            .height = 1455, .caption = freewareText()}};

    // Command1_Click unloads the window after checking LblTips for the hidden word.
    rt::CommandButton Command1{this, {.name = "Command1", .left = 3840, .top = 840, .width = 855, .height = 375,
                                      .caption = "&OK", .tabIndex = 2}};
    // Three items. TabStrip1_Click reads the selected one as 1, 2 or 3, in the order of this list.
    rt::TabStrip TabStrip1{this, {.name = "TabStrip1", .left = 120, .top = 1440, .width = 4575, .height = 2655,
                                  .items = {"Infos sur le logiciel", "Infos techniques", "Bibliographie"},
                                  .tabIndex = 6, .mouseIcon = "about.magnifier", .hotX = 11, .hotY = 11}};
    rt::Label Label4{this, {.name = "Label4", .left = 240, .top = 4200, .width = 4575, .height = 255,
                            .caption = "Merci à tous ceux qui ont testé Lumivex et l'ont fait grandir !"}};
    rt::Label Label7{this, {.name = "Label7", .left = 2160, .top = 720, .width = 1575, .height = 255,
                            .caption = "Damien Orvault"}};
    // Stays empty until the background is clicked.
    rt::Label LblTips{this, {.name = "LblTips", .left = 1680, .top = 480, .width = 1335, .height = 255,
                             .transparent = true}};
    rt::Label Label5{this, {.name = "Label5", .left = 600, .top = 720, .width = 1575, .height = 255,
                            .caption = "Programme écrit par"}};
    // The rule under the heading, at 1320. It is drawn 5640 long, past the 4800-wide client area.
    rt::Line Line1{this, {.name = "Line1", .x1 = 0, .y1 = 1320, .x2 = 5640, .y2 = 1320}};
    rt::Label Label2{this, {.name = "Label2", .left = 600, .top = 960, .width = 2775, .height = 255,
                            .caption = "© 1999 Quorbel, tous droits réservés", .transparent = true}};
    rt::Label Label1{this, {.name = "Label1", .left = 1080, .top = 120, .width = 3015, .height = 375,
                            .caption = "Quorbel Lumivex version 2.2 Experiences et infos sur la lumière",
                            .tabIndex = 0, .transparent = true}};
    rt::Image Image1{this, {.name = "Image1", .left = 240, .top = 120, .width = 480, .height = 480,
                            .picture = "about.bolt"}};

    FrmAbout();

private:
    void TabStrip1_Click();
    // Only the press position is used; button and shift are ignored.
    void Form_MouseDown(int button, int shift, float x, float y);
    void Command1_Click();

    // Static because the member initializers call them while the object is still being built; none
    // of them reads a member.
    static QString freewareText();
    static QString postalAddress();
    static QString figureNames();
    static QString figureValues();
    static QString readingList();
    static QString multimediaList();
};
