#include "light/FrmOmbre.h"

#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

#include <optional>

QString FrmOmbre::unitsText()
{
    // Line feed before carriage return, as the figures have always been written.
    const QString br = QStringLiteral("\n\r");
    return QStringLiteral("Vitesse de la lumière :") + br + QStringLiteral("300 000 km/s") + br + br +
           QStringLiteral("Vitesse du son :") + br + QStringLiteral("340 m/s") + br + br +
           QStringLiteral("Perimètre moyen de la Terre :") + br + QStringLiteral("40 000 km");
}

FrmOmbre::FrmOmbre()
    : FormOf({.name = "FrmOmbre", .caption = "Plus rapide que son ombre...", .border = rt::Border::Sizable,
              .controlBox = false, .clientWidth = 4155, .clientHeight = 3150, .backColor = 0x00C0C0C0})
{
    // "Click" starts on the press, whichever button; the keyboard cannot start it.
    Command1.MouseDown = [this](int, int, float, float) { Command1_MouseDown(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    MouseUp = [this](int, int, float, float) { Form_MouseUp(); };
    Image1.MouseDown = [this](int, int, float, float) { Image1_MouseDown(); };
    Image1.MouseUp = [this](int, int, float, float) { Image1_MouseUp(); };
}

void FrmOmbre::Command1_MouseDown()
{
    Text1.setText(rt::strSingle(rt::clockSeconds()));
    Command2.setEnabled(true);
    Image2.setVisible(true);
}

void FrmOmbre::Command2_Click()
{
    Image2.setVisible(false);
    Label3.setVisible(true);
    Label4.setVisible(true);
    Text2.setText(rt::strSingle(rt::clockSeconds()));
    // Only number-to-text writes these boxes; should one ever fail to convert,
    // the last result stays rather than the program stopping.
    const std::optional<double> second = rt::toDouble(Text2.text());
    const std::optional<double> first = rt::toDouble(Text1.text());
    if (second && first) {
        // Past midnight the difference is negative, and so is the number of turns.
        const double v = (*second - *first) * kTurnsPerSecond;
        Label2.setCaption(rt::str(rt::truncate(v, 3)));
    }
    Image1.setVisible(true);
}

void FrmOmbre::Command3_Click()
{
    Unload();
    rt::showMainWindow();
}

void FrmOmbre::Form_MouseUp() { rt::beep(); }

void FrmOmbre::Image1_MouseDown()
{
    Image1.setTop(Image1.top() + 50);
    Image1.setLeft(Image1.left() + 50);
}

void FrmOmbre::Image1_MouseUp()
{
    Image1.setTop(Image1.top() - 50);
    Image1.setLeft(Image1.left() - 50);
    rt::msgBox(unitsText(), 64, QStringLiteral("Information de unitées"));
}
