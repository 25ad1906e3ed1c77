#pragma once
// The velocity of light in five media: a medium picked in one box writes its
// velocity, a distance picked in the other gives the time light takes over
// it. A picture sums the five velocities up; two hover pictures lead back to
// the main window and to a short how-to.
#include "runtime/program.h"

class FrmInfos final : public rt::FormOf<FrmInfos> {
public:
    rt::ComboBox Combo2{this, {.name = "Combo2", .left = 120, .top = 3480, .width = 1935, .height = 315,
                               .caption = "Distance",
                               .items = {"10x le tour de la Terre", "Terre-Lune", "Terre-Soleil"},
                               .tabIndex = 7}};
    rt::TextBox Text1{this, {.name = "Text1", .left = 1440, .top = 3120, .width = 1335, .height = 285,
                             .tabIndex = 4, .alignment = rt::Align::Center}};
    rt::ComboBox Combo1{this, {.name = "Combo1", .left = 120, .top = 3120, .width = 975, .height = 315,
                               .caption = "Milieu", .items = {"Vide", "Air", "Eau", "Verre", "Diamant"},
                               .tabIndex = 3}};
    // A small arrow from the medium to its velocity.
    rt::Line Line4{this, {.name = "Line4", .x1 = 1260, .y1 = 3300, .x2 = 1320, .y2 = 3240}};
    rt::Line Line3{this, {.name = "Line3", .x1 = 1260, .y1 = 3180, .x2 = 1320, .y2 = 3240}};
    rt::Line Line2{this, {.name = "Line2", .x1 = 1200, .y1 = 3240, .x2 = 1320, .y2 = 3240}};
    rt::Label Label7{this, {.name = "Label7", .left = 3240, .top = 3480, .width = 1215, .height = 255,
                            .caption = "Temps écoulé", .tabIndex = 9}};
    rt::Label Label6{this, {.name = "Label6", .left = 3120, .top = 3120, .width = 1215, .height = 255,
                            .caption = "Vitesse en km/s", .tabIndex = 8}};
    // The travel time.
    rt::Label Label5{this, {.name = "Label5", .left = 2160, .top = 3480, .width = 1065, .height = 255,
                            .tabIndex = 6, .border = true}};
    rt::Line Line1{this, {.name = "Line1", .x1 = 120, .y1 = 3000, .x2 = 960, .y2 = 3000}};
    rt::Label Label4{this, {.name = "Label4", .left = 120, .top = 2760, .width = 1095, .height = 255,
                            .caption = "Expérience :", .tabIndex = 5}};
    // The help picture in front of its highlighted twin.
    rt::Image Image4{this, {.name = "Image4", .left = 5610, .top = 3135, .width = 285, .height = 465,
                            .picture = "infos.help"}};
    rt::Image Image5{this, {.name = "Image5", .left = 5610, .top = 3135, .width = 285, .height = 465,
                            .picture = "infos.helpHover", .toolTip = "Aide"}};
    // The OK picture in front of its highlighted twin.
    rt::Image Image2{this, {.name = "Image2", .left = 4890, .top = 3195, .width = 405, .height = 405,
                            .picture = "infos.ok"}};
    rt::Image Image3{this, {.name = "Image3", .left = 4890, .top = 3195, .width = 405, .height = 405,
                            .picture = "infos.okHover", .toolTip = "OK"}};
    rt::Label Label3{this, {.name = "Label3", .left = 120, .top = 2040, .width = 2655, .height = 615,
                            .caption = "Voici un tableau qui retrace les différentes vitesse de la lumière selon "
                                       "le milieu.",
                            .tabIndex = 2}};
    rt::Label Label2{this, {.name = "Label2", .left = 120, .top = 1320, .width = 2655, .height = 615,
                            .caption = "La vitesse de propagation de la lumière est plus grande dans le vide que "
                                       "dans l'air, que dans l'eau",
                            .tabIndex = 1}};
    rt::Label Label1{this, {.name = "Label1", .left = 120, .top = 240, .width = 2655, .height = 855,
                            .caption = "Dès 1850, le Français (Ouai !!!...) Foucault montra que la vitesse de "
                                       "propagation de la lumière dépend du milieu de propagation.",
                            .tabIndex = 0}};
    rt::Image Image1{this, {.name = "Image1", .left = 2880, .top = 120, .width = 3030, .height = 2505,
                            .picture = "infos.table"}};

    FrmInfos();

private:
    void Combo1_Click();
    void Combo2_Click();
    void Form_MouseMove();
    void Image2_MouseMove();
    void Image4_MouseMove();
    void Image3_Click();
    void Image2_MouseUp();
    void Image5_Click();

    // The travel time over the distance Combo2 shows, at the velocity in Text1.
    void showTravelTime();
    void showTime(double x, const QString& unit);
};
