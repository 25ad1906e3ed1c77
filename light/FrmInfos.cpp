/*
 * Picking a medium in Combo1 writes its velocity in km/s into Text1 and recomputes the travel
 * time. Picking a distance in Combo2 also recomputes it, once a velocity is present.
 * showTravelTime reads both boxes and hands a time and a unit to showTime, which writes Label5.
 * Hover pictures swap with their twins: OK leads back to the main window, and help opens a how-to
 * box.
 */
#include "light/FrmInfos.h"

#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

#include <cmath>

FrmInfos::FrmInfos()
    : FormOf({.name = "FrmInfos", .caption = "Informations sur la lumière", .border = rt::Border::FixedToolWindow,
              .controlBox = false, .showInTaskbar = false, .clientWidth = 6075, .clientHeight = 3930,
              .backColor = 0x00C0C0C0})
{
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    Image2.MouseMove = [this](int, int, float, float) { Image2_MouseMove(); };
    Image4.MouseMove = [this](int, int, float, float) { Image4_MouseMove(); };
    Image3.Click = [this] { Image3_Click(); };
    Image2.MouseUp = [this](int, int, float, float) { Image2_MouseUp(); };
    Image5.Click = [this] { Image5_Click(); };
}

void FrmInfos::Combo1_Click()
{
    // A medium not among the five leaves Text1 as it was, and the time is still recomputed from
    // it.
    const QString medium = Combo1.text();
    if (medium == QLatin1String("Vide"))
        Text1.setText(QStringLiteral("299792,458"));
    if (medium == QLatin1String("Air"))
        Text1.setText(QStringLiteral("299710,636"));
    if (medium == QLatin1String("Eau"))
        Text1.setText(QStringLiteral("225674,125"));
    if (medium == QLatin1String("Verre"))
        Text1.setText(QStringLiteral("180547,632"));
    if (medium == QLatin1String("Diamant"))
        Text1.setText(QStringLiteral("123587,924"));
    showTravelTime();
}

void FrmInfos::Combo2_Click()
{
    // With no velocity yet, a warning replaces the computation and Label5 keeps its text.
    if (Text1.text().isEmpty()) {
        rt::msgBox(QStringLiteral("Vous devez d'abord définir un milieu (Vide, Air, Eau, Verre ou Diamant)"), 0,
                   QStringLiteral("Erreur"));
        return;
    }
    showTravelTime();
}

void FrmInfos::showTravelTime()
{
    const QString distance = Combo2.text();
    // The lenient reader stops at the comma: whole km/s only.
    const double v = rt::val(Text1.text());
    // At most one branch matches, and any other Combo2 text leaves Label5 unchanged. With Text1 at
    // 299792,458, Terre-Lune gives 384400 / 299792, about 1.282 seconds.
    if (distance == QLatin1String("10x le tour de la Terre"))
        showTime(v == 0 ? HUGE_VAL : 400000 / v, QStringLiteral(" sec"));
    if (distance == QLatin1String("Terre-Lune"))
        showTime(v == 0 ? HUGE_VAL : 384400 / v, QStringLiteral(" sec"));
    // Divided by 60 for minutes: 149600000 / 299792 / 60 is about 8.32.
    if (distance == QLatin1String("Terre-Soleil"))
        showTime(v == 0 ? HUGE_VAL : 149600000 / v / 60, QStringLiteral(" min"));
}

void FrmInfos::showTime(double x, const QString& unit)
{
    const double cut = rt::truncate(x, 2);
    // A velocity typed as zero, or so small that light would never arrive in
    // a number the machine can hold, has no time to show.
    Label5.setCaption(std::isfinite(cut) ? rt::str(cut) + unit : QString());
}

// Moving over the bare form resets both pairs to their plain pictures.
void FrmInfos::Form_MouseMove()
{
    Image3.setVisible(false);
    Image2.setVisible(true);
    Image4.setVisible(true);
    Image5.setVisible(false);
}

void FrmInfos::Image2_MouseMove()
{
    Image3.setVisible(true);
    Image2.setVisible(false);
}

void FrmInfos::Image4_MouseMove()
{
    Image5.setVisible(true);
    Image4.setVisible(false);
}

void FrmInfos::Image3_Click()
{
    Unload();
    rt::showMainWindow();
}

// Releasing the mouse on the plain OK picture closes the form, just as clicking its twin does.
void FrmInfos::Image2_MouseUp() { Image3_Click(); }

void FrmInfos::Image5_Click()
{
    rt::msgBox(QStringLiteral("Commencez par définir un milieu de propagation (Vide, Air...), puis s'inscrit la "
                              "vitesse de propagation de la lumière dans le milieu choisi. Choisissez une distance "
                              "(Terre-Lune...), vous aurez alors le temps écoulé pour que la lumière ait parcourue "
                              "la distance choisie dans le milieu choisie."),
               0, QStringLiteral("Marche à suivre"));
}
