/*
 * Runs the tour panel: loading it sets the first step and shows the lab's red pointer, and
 * releasing its close picture unloads the panel and puts the lab back as it was before the tour.
 * Steps are read and set only through Label2's caption, and the lab is reached through
 * FrmLorentzA::get().
 */
#include "lorentz/frmAide.h"

#include "lorentz/FrmLorentzA.h"

frmAide::frmAide()
    : FormOf({.name = "frmAide", .caption = "Form2", .border = rt::Border::None, .showInTaskbar = false,
              .clientWidth = 1680, .clientHeight = 2430, .backColor = 0x80000018, .left = 7695, .top = 1995})
{
    Load = [this] { Form_Load(); };
    Image1.MouseDown = [this](int, int, float, float) { Image1_MouseDown(); };
    Image1.MouseUp = [this](int, int, float, float) { Image1_MouseUp(); };
}

QString frmAide::stepText(int step)
{
    switch (step) {
    case 1:
        return QStringLiteral("Cliquez sur la case Vitesse du vaisseau et inscrivez une vitesse "
                              "(ex : \"290000\" km/s)");
    case 2:
        return QStringLiteral("Cliquez maintenant sur la case Temps sur Terre et inscrivez une durée "
                              "( entrez \"10\" ans )");
    case 3:
        return QStringLiteral("Vous pouvez maintenant cliquer sur la bouton \"Donne...\" pour calculer "
                              "la durée écoulée sur terre");
    case 4:
        return QStringLiteral("Voilà, vous venez de calculer le temps écoulé sur terre par rapport au temps "
                              "écoulé dans le vaisseau. Vous pouvez faire le contraire avec les cases du "
                              "dessous.");
    case 5:
        return QStringLiteral("Vous pouvez aussi modifier la vitesse de vol du vaisseau par rapport à la "
                              "vitesse de lumière");
    case 6:
        return QStringLiteral("Vous pouvez maintenant activer la molette de droite, qui agit sur la vitesse "
                              "du vaisseau.");
    case 7:
        return QStringLiteral("Voilà, vous savez utiliser cette feuille, vous n'avez plus besoin de moi pour "
                              "la suite...");
    // Any step outside 1 to 7 gives an empty text, so goToStep with such a step blanks the panel.
    default:
        return QString();
    }
}

// A caption changed by anything else, even by one character, matches no step.
bool frmAide::isAtStep(int step) { return Label2.caption() == stepText(step); }

void frmAide::goToStep(int step) { Label2.setCaption(stepText(step)); }

void frmAide::Form_Load()
{
    // Every load starts the tour over, even a load nobody sees.
    goToStep(1);
    FrmLorentzA::get().Image4.setVisible(true);
}

void frmAide::Image1_MouseDown()
{
    Image2.setVisible(true);
    // Pressing only swaps in the pressed close picture; closing waits for the release.
    Image1.setVisible(false);
}

void frmAide::Image1_MouseUp()
{
    Image2.setVisible(false);
    Image1.setVisible(true);
    // Unload comes first; the lab's pointers and tour button are then reset whatever step was
    // reached.
    Unload();
    FrmLorentzA& lab = FrmLorentzA::get();
    lab.Image4.setVisible(false);
    lab.Image5.setVisible(false);
    lab.Image6.setVisible(false);
    lab.Image7.setVisible(false);
    // Command3 gets back its enabled state and the caption declared in FrmLorentzA.h.
    lab.Command3.setEnabled(true);
    lab.Command3.setCaption(QStringLiteral("&Aide en ligne"));
}
