/*
 * Gives the path-map window its behaviour: each of its three picture buttons changes its look on
 * press, and on release restores that look and then acts, by closing the window, opening the town
 * preview or opening the viewing advice. The four long captions are built here by static functions
 * that the label initializers read while the window is being built.
 */
#include "eclipse/FrmTrajec.h"

#include "eclipse/frmSoleil.h"
#include "eclipse/frmVoir.h"

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

// Runs after every control member has been built, so the lambdas capture a complete form; each
// forwards the four mouse arguments, which the handlers ignore.
FrmTrajec::FrmTrajec()
    : FormOf({.name = "FrmTrajec", .caption = "Trajectoire de l'éclipse du 11/08/1999",
              .border = rt::Border::FixedToolWindow, .showInTaskbar = false, .clientWidth = 9345,
              .clientHeight = 6555, .backColor = 0x00000000})
{
    Image3.MouseDown = [this](int b, int s, float x, float y) { Image3_MouseDown(b, s, x, y); };
    Image3.MouseUp = [this](int b, int s, float x, float y) { Image3_MouseUp(b, s, x, y); };
    Image4.MouseDown = [this](int b, int s, float x, float y) { Image4_MouseDown(b, s, x, y); };
    Image4.MouseUp = [this](int b, int s, float x, float y) { Image4_MouseUp(b, s, x, y); };
    Image6.MouseDown = [this](int b, int s, float x, float y) { Image6_MouseDown(b, s, x, y); };
    Image6.MouseUp = [this](int b, int s, float x, float y) { Image6_MouseUp(b, s, x, y); };
}

// Shifts the back picture 50 units right and down to look pressed: from 8760, 5880 it goes to
// 8810, 5930.
void FrmTrajec::Image3_MouseDown(int, int, float, float)
{
    const float left = Image3.left();
    const float top = Image3.top();
    Image3.setLeft(left + 50);
    Image3.setTop(top + 50);
}

// Takes the picture back from 8810, 5930 to 8760, 5880 before the form unloads.
void FrmTrajec::Image3_MouseUp(int, int, float, float)
{
    const float left = Image3.left();
    const float top = Image3.top();
    Image3.setLeft(left - 50);
    Image3.setTop(top - 50);
    // Whatever lay under the map (the main window or the countdown) is still there.
    Unload();
}

// Image5 sits on the same 540 by 540 square as Image4, so showing one and hiding the other reads
// as the button going down.
void FrmTrajec::Image4_MouseDown(int, int, float, float)
{
    Image5.setVisible(true);
    Image4.setVisible(false);
}

// The raised look is put back before the preview opens, so the button is not left pressed while
// this window is locked.
void FrmTrajec::Image4_MouseUp(int, int, float, float)
{
    Image4.setVisible(true);
    Image5.setVisible(false);
    // Locked until the preview goes.
    frmSoleil::get().ShowLocking(*this);
}

void FrmTrajec::Image6_MouseDown(int, int, float, float)
{
    Image7.setVisible(true);
    Image6.setVisible(false);
}

void FrmTrajec::Image6_MouseUp(int, int, float, float)
{
    Image7.setVisible(false);
    Image6.setVisible(true);
    // A plain Show, not the ShowLocking call that the preview button makes.
    frmVoir::get().Show();
}

QString FrmTrajec::pathNote()
{
    return blanks(10) +
           QStringLiteral("Le 11 août 1999, la zone d'ombre totale de la Lune atteindra l'Europe de 11h12 à 11h42 "
                          "( heure T.E.C.). Les trois lignes horizontales correspondent à la zone qui sera plongée "
                          "dans l'obscurité totale. Ainsi, les villes : Cherbourg, Rouen, Paris, Amiens, Arlon, "
                          "Metz, Reims, Nancy et Strasbourg seront plongées dans le noir pendant 2min 23s.");
}

QString FrmTrajec::previewNote()
{
    return blanks(10) +
           QStringLiteral("Vous pouvez avoir une prévision de ce que vous allez observer si vous habitez dans les "
                          "régions les plus au Nord et au Sud de cette carte (Nantes et Dijon pour le Sud, Lille "
                          "pour le Nord), par les deux dessins du soleil.");
}

QString FrmTrajec::rarityNote()
{
    return blanks(9) +
           QStringLiteral("Attention, ce phénomène est une occasion très rare, sachant que la prochaine éclipse "
                          "totale de soleil se déroulera le 21/06/2001 en Afrique du Sud, mais la prochaine éclipse "
                          "totale de soleil visible en France se déroulera le 03/09/2081 !");
}

QString FrmTrajec::timeZoneNote()
{
    return QStringLiteral("ATTENTION : Les heures indiquée sur cette page sont les heures TEC (Temps de l'Europe "
                          "Centrale), donc il faudra ajouter une heures pour avoir l'heure locale correcte (heure "
                          "d'été en France).");
}
