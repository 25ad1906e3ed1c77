#include "light/FrmEclairs.h"

#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

#include <optional>

namespace {

// Only number-to-text ever writes the boxes read here, yet a text that will
// not convert must never stop the program: the caller then writes nothing
// that would depend on it.
std::optional<double> number(rt::TextBox& box) { return rt::toDouble(box.text()); }

} // namespace

QString FrmEclairs::instructions()
{
    return QStringLiteral("    Appuyez sur Eclair lorsque vous voyez l'éclair , puis lorsque vous entendez l'éclair, "
                          "appuyez sur Bruit. L'indicateur vous indique l'espace de temps qui sépare les deux "
                          "pressions de boutons, puis la distance de l'éclair...");
}

QString FrmEclairs::noTimeYet()
{
    return QStringLiteral("Veuillez d'abord calculer l'espace de temps séparant la vision et le bruit de l'éclair, "
                          "à l'aide du bouton situé ci-dessus");
}

FrmEclairs::FrmEclairs()
    : FormOf({.name = "FrmEclairs", .caption = "Expérience des éclairs...", .border = rt::Border::FixedSingle,
              .controlBox = false, .clientWidth = 4590, .clientHeight = 2970})
{
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    // The stopwatch answers the mouse only, whichever button: the keyboard clicks without it.
    Command1.MouseDown = [this](int, int, float, float) { nudgeStopwatch(); };
    Command2.MouseDown = [this](int, int, float, float) { nudgeStopwatch(); };
    Command1.MouseUp = [this](int, int, float, float) { restoreStopwatch(); };
    Command2.MouseUp = [this](int, int, float, float) { restoreStopwatch(); };
    Kilo.Click = [this] { Kilo_Click(); };
    Metre.MouseDown = [this](int, int, float, float) { Metre_MouseDown(); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    Image2.MouseMove = [this](int, int, float, float) { Image2_MouseMove(); };
    Image3.Click = [this] { Image3_Click(); };
}

void FrmEclairs::Command1_Click()
{
    Text1.setText(rt::strSingle(rt::clockSeconds()));
    Command2.setVisible(true);
    Command1.setVisible(false);
    Eclair.setVisible(true);
    Oreille.setVisible(false);
}

void FrmEclairs::Command2_Click()
{
    Eclair.setVisible(false);
    Oreille.setVisible(true);
    Text2.setText(rt::strSingle(rt::clockSeconds()));
    const std::optional<double> sound = number(Text2);
    const std::optional<double> flash = number(Text1);
    // Past midnight the difference is negative, and so is the distance: nothing wraps the day.
    if (sound && flash)
        Text3.setText(rt::str(rt::truncate(*sound - *flash, 2)));
    Command1.setVisible(true);
    Command2.setVisible(false);
    if (!sound || !flash)
        return;
    if (Metre.value()) {
        const std::optional<double> t = number(Text3);
        if (!t)
            return;
        const double x = *t * kSoundSpeed;
        // By way of text and the lenient reader: on a comma system it keeps
        // only the whole part of the hundredfold metres.
        Text4.setText(rt::str(rt::val(rt::str(x * 100)) / 100));
    }
    if (Kilo.value()) {
        const std::optional<double> t = number(Text3);
        if (!t)
            return;
        const double y = *t * kSoundSpeed / 1000;
        Text4.setText(rt::str(rt::truncate(y, 3)));
    }
}

void FrmEclairs::nudgeStopwatch()
{
    Image1.setLeft(290);
    Image1.setTop(290);
}

void FrmEclairs::restoreStopwatch()
{
    Image1.setTop(240);
    Image1.setLeft(240);
}

void FrmEclairs::Kilo_Click()
{
    if (Text3.text().isEmpty()) {
        rt::msgBox(noTimeYet(), 0, QStringLiteral("Attention"));
        return;
    }
    const std::optional<double> t = number(Text3);
    if (t)
        Text4.setText(rt::str(rt::truncate(*t * kSoundSpeed / 1000, 3)));
}

void FrmEclairs::Metre_MouseDown()
{
    if (Text3.text().isEmpty()) {
        rt::msgBox(noTimeYet(), 0, QStringLiteral("Attention"));
        return;
    }
    const std::optional<double> t = number(Text3);
    if (t)
        Text4.setText(rt::str(rt::truncate(*t * kSoundSpeed, 2)));
}

void FrmEclairs::Form_MouseMove()
{
    Image3.setVisible(false);
    Image2.setVisible(true);
}

void FrmEclairs::Image2_MouseMove()
{
    Image3.setVisible(true);
    Image2.setVisible(false);
}

void FrmEclairs::Image3_Click()
{
    Unload();
    rt::showMainWindow();
}
