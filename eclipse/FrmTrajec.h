/*
 * Declares the path-map window as runtime controls, built in declaration order, with private
 * handlers for three picture buttons that the constructor wires up. Two of the buttons have a
 * pressed twin on exactly the same square; the back button has none and is moved instead. The long
 * captions come from static functions, which can be called here because they need no member of the
 * form.
 */
#pragma once
// The path of totality of 11 August 1999 over the Channel and northern
// France, the eclipsed Sun under five notes, and a row of three picture
// buttons: safe viewing, the preview by town, and the way back.
#include "runtime/program.h"

class FrmTrajec final : public rt::FormOf<FrmTrajec> {
public:
    // The viewing button: the same rectangle as Image7, at 7320, 5880, 540 by 540.
    rt::Image Image6{this, {.name = "Image6", .left = 7320, .top = 5880, .width = 540, .height = 540,
                            .picture = "trajec.glasses", .toolTip = "Regarder sans risque les éclipses"}};
    // The preview button; Image5 is its pressed twin on the same square.
    rt::Image Image4{this, {.name = "Image4", .left = 8040, .top = 5880, .width = 540, .height = 540,
                            .picture = "trajec.preview", .toolTip = "Aperçu de l'éclipse"}};
    // No pressed twin: its handlers move it by 50 units instead.
    rt::Image Image3{this, {.name = "Image3", .left = 8760, .top = 5880, .width = 540, .height = 540,
                            .picture = "trajec.back", .toolTip = "Retour"}};
    rt::Label Label3{this, {.name = "Label3", .left = 120, .top = 5040, .width = 8895, .height = 495,
                            .caption = rarityNote(), .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label5{this, {.name = "Label5", .left = 240, .top = 6120, .width = 4815, .height = 255,
                            .caption = "Ex: à Strasbourg, l'éclipse aura lieu (a nos montres) à 12h30.",
                            .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label4{this, {.name = "Label4", .left = 120, .top = 5640, .width = 9255, .height = 495,
                            .caption = timeZoneNote(), .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label2{this, {.name = "Label2", .left = 120, .top = 4440, .width = 9135, .height = 495,
                            .caption = previewNote(), .transparent = true, .foreColor = 0x00FFFFFF}};
    rt::Label Label1{this, {.name = "Label1", .left = 120, .top = 3600, .width = 9135, .height = 615,
                            .caption = pathNote(), .transparent = true, .foreColor = 0x00FFFFFF}};
    // Spans the full 9345-wide client area and ends at 3540, just above the first note at 3600.
    rt::Image Image1{this, {.name = "Image1", .left = 0, .top = 0, .width = 9345, .height = 3540,
                            .picture = "trajec.map"}};
    // Lies behind the notes, which are written over the corona.
    rt::Image Image2{this, {.name = "Image2", .left = 3120, .top = 3600, .width = 3285, .height = 2970,
                            .picture = "trajec.corona"}};
    // The pressed looks, hidden behind their buttons until a press.
    rt::Image Image5{this, {.name = "Image5", .left = 8040, .top = 5880, .width = 540, .height = 540,
                            .picture = "trajec.previewPressed"}};
    rt::Image Image7{this, {.name = "Image7", .left = 7320, .top = 5880, .width = 540, .height = 540,
                            .picture = "trajec.glassesPressed"}};

    FrmTrajec();

private:
    // The runtime passes button, shift and pointer position; all six handlers take these and
    // ignore them.
    void Image3_MouseDown(int button, int shift, float x, float y);
    void Image3_MouseUp(int button, int shift, float x, float y);
    void Image4_MouseDown(int button, int shift, float x, float y);
    void Image4_MouseUp(int button, int shift, float x, float y);
    void Image6_MouseDown(int button, int shift, float x, float y);
    void Image6_MouseUp(int button, int shift, float x, float y);

    // Static, so the label initializers above can call them while the form is still under
    // construction.
    static QString pathNote();
    static QString previewNote();
    static QString rarityNote();
    static QString timeZoneNote();
};
