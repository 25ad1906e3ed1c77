/*
 * Converts the light-years typed in TxtAL into kilometres shown in LblKm when the arrow button is
 * clicked, then reveals the explanation label. Pressing the Retour picture swaps in its pressed
 * twin, and releasing it closes the form and brings back the main window.
 */
#include "light/FrmConv.h"

#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

#include <cmath>

FrmConv::FrmConv()
    : FormOf({.name = "FrmConv", .caption = "Conversion sidérale", .border = rt::Border::FixedSingle,
              .clientWidth = 5595, .clientHeight = 3525, .icon = "conv.icon"})
{
    Command1.Click = [this] { Command1_Click(); };
    Image2.MouseDown = [this](int, int, float, float) { Image2_MouseDown(); };
    Image2.MouseUp = [this](int, int, float, float) { Image2_MouseUp(); };
}

void FrmConv::Command1_Click()
{
    // Whatever the box holds converts: the lenient reader never fails.
    const double lightYears = rt::val(TxtAL.text());
    // One light-year is taken as 9.46728e12 km, so 2 in the box gives 1.893456e13 km.
    const double kmPerLightYear = std::pow(10.0, 12) * 9.46728;
    const double km = lightYears * kmPerLightYear;
    if (std::isfinite(km)) {
        LblKm.setCaption(rt::str(km));
    } else {
        // Beyond the largest number the machine holds: no figure to show,
        // a beep says so and the window stays usable.
        LblKm.setCaption(QString());
        rt::beep();
    }
    // Shown after every click, even when the result overflowed.
    Label1.setVisible(true);
}

void FrmConv::Image2_MouseDown()
{
    Image3.setVisible(true);
    Image2.setVisible(false);
}

void FrmConv::Image2_MouseUp()
{
    Image3.setVisible(false);
    Image2.setVisible(true);
    Unload();
    rt::showMainWindow();
}

QString FrmConv::explanation()
{
    return QStringLiteral("     Cette petite experience montre la rapidité avec laquelle se déplace un photon "
                          "(grain de lumière). On ne se rend souvent pas compte de l'énormité d'une année "
                          "lumière, sachant que l'étoile la plus proche du soleil est Proxima du Centaure est "
                          "à 5 années lumière de nous !...");
}

QString FrmConv::ticks()
{
    // Eleven blanks then a mark, followed by four runs of five blanks and a mark: five marks in a
    // 36-character string.
    QString t = QString(11, QLatin1Char(' ')) + QLatin1Char('\'');
    for (int i = 0; i < 4; ++i)
        t += QString(5, QLatin1Char(' ')) + QLatin1Char('\'');
    return t;
}
