#include "lorentz/FrmLorentzE.h"

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

FrmLorentzE::FrmLorentzE()
    : FormOf({.name = "FrmLorentzE", .caption = "Explication brève", .border = rt::Border::FixedSingle,
              .controlBox = false, .clientWidth = 4245, .clientHeight = 4335})
{
    Command1.Click = [this] { Command1_Click(); };
}

void FrmLorentzE::Command1_Click()
{
    // Going away ends the lab's lock when the lab opened us. A lab that is not
    // loaded is left alone: loading it hidden would keep an invisible program
    // alive, and its next load comes up enabled anyway.
    Unload();
}

QString FrmLorentzE::firstParagraph()
{
    return blanks(6) +
           QStringLiteral("A bord d'un vaisseau qui voyage à peu de choses près à la vitesse de la lumière, le temps "
                          "s'écoule plus lentement que sur la terre. La théorie de la relativité formulé par "
                          "Einstein joue à plein.");
}

QString FrmLorentzE::secondParagraph()
{
    return blanks(5) +
           QStringLiteral("Que la vitesse du vaisseau spatial s'élève à 99% de celle de la lumière (env. 297 000 "
                          "km/s), alors, aux 14,1 années de vol de notre équipage, équivaudrait une durée de 100 ans "
                          "sur terre. Ce décalage de temps entre les habitants de la terre et les cosmonautes peut "
                          "être calculée grâce à l'équation suivante, posée par Lorentz :");
}

// The runs of blanks put each symbol on a line of its own in the label's width.
QString FrmLorentzE::legend()
{
    return QStringLiteral("t = temps des cosmonautes") + blanks(9) + QStringLiteral("T = temps terrestre") +
           blanks(23) + QStringLiteral("v = vitesse de vol (en km/s)") + blanks(9) +
           QStringLiteral("c = vitesse de la lumière (en km/s)");
}
