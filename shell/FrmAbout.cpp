/*
 * Wires the about box's three handlers in the constructor and supplies the static texts that the
 * header's labels take at construction. A tab click shows the matching page and hides the other
 * two. A press on the form draws a line and leaves the hidden word in LblTips; the OK button
 * checks for that word and then unloads the window.
 */
#include "shell/FrmAbout.h"

#include "runtime/services.h"

namespace {

// One constant serves both the press that writes the word and the OK check that reads it, so the
// two always compare the same text.
const QString kHiddenWord = QStringLiteral("QUORBEL!!..");

// Returns n spaces; n = 0 gives an empty string.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

FrmAbout::FrmAbout()
    : FormOf({.name = "FrmAbout", .caption = "A propos de Quorbel Lumivex", .border = rt::Border::FixedSingle,
              .clientWidth = 4800, .clientHeight = 4470})
{
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    MouseDown = [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); };
    Command1.Click = [this] { Command1_Click(); };
}

void FrmAbout::TabStrip1_Click()
{
    // The index counts from 1: 1 shows Picture1 and 3 shows Picture3. Any other value, 0 included,
    // leaves the pages as they were.
    const int index = TabStrip1.selectedIndex();
    if (index == 1) {
        Picture1.setVisible(true);
        Picture2.setVisible(false);
        Picture3.setVisible(false);
    }
    if (index == 2) {
        Picture1.setVisible(false);
        Picture2.setVisible(true);
        Picture3.setVisible(false);
    }
    if (index == 3) {
        Picture1.setVisible(false);
        Picture2.setVisible(false);
        Picture3.setVisible(true);
    }
}

void FrmAbout::Form_MouseDown(int /*button*/, int /*shift*/, float x, float y)
{
    Line(0, 0, x, y, 0);
    LblTips.setCaption(kHiddenWord);
}

void FrmAbout::Command1_Click()
{
    // LblTips starts empty, so OK without a press on the background only unloads the window.
    if (LblTips.caption() == kHiddenWord) {
        rt::beep();
        rt::msgBox(QStringLiteral("Bravo ! Vous avez trouvez une astuce ..."), 0, QStringLiteral("Tips"));
        rt::beep();
    }
    // Going away gives the main window back when its button locked it. A main
    // window that is gone is left alone: bringing it back hidden would keep an
    // invisible program alive, and its next load comes up enabled anyway.
    Unload();
}

QString FrmAbout::freewareText()
{
    return QStringLiteral("Lumivex est un logiciel gratuit : vous pouvez le copier et le donner à vos amis, "
                          "à condition de ne rien y changer et de ne pas le vendre.\r\n"
                          "Si vous l'aimez, envoyez-moi une carte postale de votre région, avec vos idées "
                          "pour la prochaine version, à l'adresse ci-dessous. Merci d'avance.  ");
}

QString FrmAbout::postalAddress()
{
    return QStringLiteral("Quorbel Logiciels\r\n7, allée des Photons\r\n37000 Tours");
}

// Each run of blanks is sized so that the label's width breaks the line there.
QString FrmAbout::figureNames()
{
    return QStringLiteral("Formule de Lorentz :") + blanks(41) + QStringLiteral("Vitesse de la lumière :") +
           blanks(1) + QStringLiteral("Vitesse du son :") + blanks(2) + QStringLiteral("Périmètre de la Terre :") +
           blanks(1) + QStringLiteral("Date de l'éclipse de soleil:") + blanks(1) +
           QStringLiteral("Durée de l'éclipse :") + blanks(6) + QStringLiteral("Age de l'univers :");
}

// Spaced the same way as figureNames, but for the narrower Label12 column, so that each value sits
// across from its name in Label6.
QString FrmAbout::figureValues()
{
    return QStringLiteral("300 000 km / s") + blanks(14) + QStringLiteral("340 m / s") + blanks(25) +
           QStringLiteral("40 000 km") + blanks(23) + QStringLiteral("11 Août 1999 vers 12h30") + blanks(3) +
           QStringLiteral("2 min 23 s") + blanks(24) + QStringLiteral("15 milliards d'années");
}

QString FrmAbout::readingList()
{
    return QStringLiteral("- S. Hawking : Une brève histoire du temps\r\n"
                          "- Hubert Reeves : Patience dans l'azur\r\n"
                          "- Le magazine Ciel et Espace");
}

QString FrmAbout::multimediaList()
{
    return QStringLiteral("- RedShift 2 (Maris Multimedia)\r\n"
                          "- Encarta 97 (Microsoft)\r\n"
                          "- Starry Night (Sienna Software)");
}
