#pragma once
// The experiment chooser: four picture buttons that slide the chooser off the
// screen and open an experiment, the countdown's moon turning through its
// phases, and a red cross that rolls the chooser up back to the main window.
#include "runtime/program.h"

class FrmChoix final : public rt::FormOf<FrmChoix> {
public:
    // Front-most first.
    rt::Timer Timer1{this, {.name = "Timer1", .interval = 500}};
    // Both buttons lie outside the client area: only the keyboard reaches them.
    // Command6 takes the focus when the window opens, so that a stray Enter
    // or Space launches nothing.
    rt::CommandButton Command6{this, {.name = "Command6", .left = 4680, .top = 960, .width = 135, .height = 195,
                                      .caption = "Command6", .tabIndex = 0}};
    rt::CommandButton Command2{this, {.name = "Command2", .left = 120, .top = 3840, .width = 3855, .height = 375,
                                      .caption = "&Annuler", .tabIndex = 3}};
    rt::Frame Frame1{this, {.name = "Frame1", .left = 120, .top = 120, .width = 3495, .height = 2295,
                            .caption = "Quelle experience ?", .tabIndex = 1}};
    // The grid; neighbours overlap by one pixel, the earlier one in front.
    // The countdown's picture is the moon, given at load.
    rt::CommandButton Command5{this, {.name = "Command5", .container = &Frame1, .left = 1680, .top = 1200,
                                      .width = 1575, .height = 975, .caption = "Compte à &rebours",
                                      .tabIndex = 6, .graphical = true, .font = {"Times New Roman", 8.25f}}};
    rt::CommandButton Command4{this, {.name = "Command4", .container = &Frame1, .left = 1680, .top = 360,
                                      .width = 1575, .height = 855, .caption = "Convertion sidérale",
                                      .picture = "choix.arrow", .tabIndex = 5, .graphical = true,
                                      .font = {"Times New Roman", 8.25f}}};
    rt::CommandButton Command3{this, {.name = "Command3", .container = &Frame1, .left = 120, .top = 1200,
                                      .width = 1575, .height = 975, .caption = "Plus rapide que son ombre",
                                      .picture = "choix.globe", .tabIndex = 4, .graphical = true,
                                      .font = {"Times New Roman", 8.25f}}};
    rt::CommandButton Command1{this, {.name = "Command1", .container = &Frame1, .left = 120, .top = 360,
                                      .width = 1575, .height = 855, .caption = "&Distance de éclairs...",
                                      .picture = "choix.bolt", .tabIndex = 2, .graphical = true,
                                      .font = {"Times New Roman", 8.25f}}};
    // The moon's phases, stacked out of sight: only sources for the cycle.
    rt::Image Lune8{this, {.name = "Lune8", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon8"}};
    rt::Image Lune7{this, {.name = "Lune7", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon7"}};
    rt::Image Lune6{this, {.name = "Lune6", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon6"}};
    rt::Image Lune5{this, {.name = "Lune5", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon5"}};
    rt::Image Lune4{this, {.name = "Lune4", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon4"}};
    rt::Image Lune3{this, {.name = "Lune3", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon3"}};
    rt::Image Lune2{this, {.name = "Lune2", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon2"}};
    rt::Image Lune1{this, {.name = "Lune1", .left = 4680, .top = 240, .width = 480, .height = 480,
                           .picture = "choix.moon1", .stretch = true}};
    rt::Label Label1{this, {.name = "Label1", .left = 1800, .top = 2760, .width = 735, .height = 255,
                            .caption = "Annuler", .tabIndex = 7}};
    // The cross and, behind it, its lit twin that the pointer brings forward.
    rt::Image Image1{this, {.name = "Image1", .left = 1320, .top = 2640, .width = 375, .height = 405,
                            .picture = "choix.cross"}};
    rt::Image Image2{this, {.name = "Image2", .left = 1320, .top = 2640, .width = 375, .height = 405,
                            .picture = "choix.crossLit"}};

    FrmChoix();

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command2_Click();
    void Image1_MouseMove();
    void Form_MouseMove();
    void Image2_Click();
};
