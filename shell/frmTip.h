/*
 * Form_Load reads the tip file into TipLines and shows one tip at random through ShowRandomTip,
 * which sets the 1-based TipIndex that DisplayCurrentTip reads. The next-tip button counts its
 * presses in the hidden Label4 and greys out at the fifth. OK parks the tip file when the start-up
 * box is cleared. Timer1 swaps the stacked portrait images while the window is open.
 */
#pragma once
// The start-up window: a tip of the day told by the persona from a speech
// bubble beside a portrait that talks while the window is open.
#include "runtime/program.h"

#include <QStringList>

class frmTip final : public rt::FormOf<frmTip> {
public:
    // The tempo runs 200, 500, 100, 300 and back to 200, starting at 200, so the first tick
    // already counts a pass in Label3. At the fifth pass the interval becomes 1000 while the head
    // is turned.
    rt::Timer Timer1{this, {.name = "Timer1", .interval = 200}};
    rt::CheckBox chkLoadTipsAtStartup{this, {.name = "chkLoadTipsAtStartup", .left = 120, .top = 2280,
                                             .width = 2895, .height = 315,
                                             .caption = "&Afficher les trucs au démarrage", .tabIndex = 2,
                                             .value = 1}};
    rt::CommandButton cmdNextTip{this, {.name = "cmdNextTip", .left = 4440, .top = 600, .width = 1335,
                                        .height = 495, .caption = "Astuce &suivante", .tabIndex = 1}};
    // Both the default and the cancel button.
    rt::CommandButton cmdOK{this, {.name = "cmdOK", .left = 4440, .top = 120, .width = 1335, .height = 375,
                                   .caption = "OK", .tabIndex = 0, .isDefault = true, .cancel = true}};
    // Counts the further tips asked for.
    rt::Label Label4{this, {.name = "Label4", .left = 4560, .top = 1080, .width = 375, .height = 255,
                            .caption = "Label4", .visible = false}};
    // The bulb shows with Lorentz3 on the fifth pass and hides again at the next tick, when the
    // interval is 1000.
    rt::Image Image2{this, {.name = "Image2", .left = 5400, .top = 1200, .width = 480, .height = 480,
                            .picture = "tip.bulb", .visible = false}};
    // Counts the passes through the portrait's tempo cycle.
    rt::Label Label3{this, {.name = "Label3", .left = 3240, .top = 2400, .width = 495, .height = 255,
                            .caption = "gjklkllk", .visible = false}};
    rt::Shape Shape1{this, {.name = "Shape1", .left = 3960, .top = 2280, .width = 1935, .height = 255}};
    rt::Label Label2{this, {.name = "Label2", .left = 4080, .top = 2295, .width = 1815, .height = 255,
                            .caption = "Pr Léon Photonnet", .tabIndex = 5, .transparent = true,
                            .foreColor = 0x00000000}};
    // Sits inside the bubble picture Image1, which runs from 120 to 4530 across, and shares
    // Label1's back colour.
    rt::Label lblTipText{this, {.name = "lblTipText", .left = 360, .top = 720, .width = 3735, .height = 1455,
                                .tabIndex = 4, .alignment = rt::Align::Center, .backColor = 0x00C0FFFF}};
    rt::Label Label1{this, {.name = "Label1", .left = 840, .top = 360, .width = 1455, .height = 255,
                            .caption = "Savez-vous...", .tabIndex = 3, .backColor = 0x00C0FFFF}};
    rt::Image Image1{this, {.name = "Image1", .left = 120, .top = 120, .width = 4410, .height = 2115,
                            .picture = "tip.bubble"}};
    // The three portraits are stacked on one square and only Lorentz1 shows at start. The timer
    // swaps it with Lorentz2 and shows Lorentz3 alone on the fifth pass.
    rt::Image Lorentz1{this, {.name = "Lorentz1", .left = 4680, .top = 1440, .width = 825, .height = 780,
                              .picture = "tip.portraitClosed"}};
    rt::Image Lorentz2{this, {.name = "Lorentz2", .left = 4680, .top = 1440, .width = 825, .height = 780,
                              .picture = "tip.portraitOpen", .visible = false}};
    rt::Image Lorentz3{this, {.name = "Lorentz3", .left = 4680, .top = 1440, .width = 825, .height = 780,
                              .picture = "tip.portraitTurned", .visible = false}};

    frmTip();

private:
    void Form_Load();
    // Returns false on an empty path, on a file that the listing does not name as the tip file, or
    // on an unreadable one. Otherwise it appends the lines and shows a random tip.
    bool LoadTips(const QString& sFile);
    // Example: with 10 tips and rnd() = 0.37, floor(3.7 + 1) = 4, so TipIndex 4 shows entry 3 of
    // TipLines. The result is clamped to 1..n.
    void ShowRandomTip();
    void DisplayCurrentTip();
    void cmdNextTip_Click();
    void chkLoadTipsAtStartup_Click();
    void cmdOK_Click();
    void Timer1_Timer();
    bool parkTipFile();

    // Window-level: they outlive an unload of the window.
    QStringList TipLines;
    // Counts from 1 and stays 0 until a tip is drawn. DisplayCurrentTip reads entry TipIndex - 1,
    // and only when TipLines is not empty.
    qint32 TipIndex = 0;
};
