#include "lorentz/FrmLorentzA.h"

#include "lorentz/FrmLorentzE.h"
#include "lorentz/frmAide.h"
#include "lorentz/lorentz_calc.h"
#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

namespace {

// A refused computation leaves the label's previous result in place.
void showOutcome(rt::Label& result, lorentz::Row row, const QString& velocity, const QString& time)
{
    const lorentz::Outcome out = lorentz::compute(row, velocity, time);
    if (out.refused())
        rt::msgBox(out.warning, 0, QStringLiteral("Attention"));
    else
        result.setCaption(out.result);
}

} // namespace

FrmLorentzA::FrmLorentzA()
    : FormOf({.name = "FrmLorentzA", .caption = "Théorie de Lorentz", .border = rt::Border::None,
              .showInTaskbar = false, .clientWidth = 6750, .clientHeight = 4710})
{
    Load = [this] { Form_Load(); };
    CmdDonne1.Click = [this] { CmdDonne1_Click(); };
    CmdDonne2.Click = [this] { CmdDonne2_Click(); };
    // The bulb answers the mouse only, whichever button: the keyboard computes in the dark.
    CmdDonne1.MouseDown = [this](int, int, float, float) { lightBulb(true); };
    CmdDonne2.MouseDown = [this](int, int, float, float) { lightBulb(true); };
    CmdDonne1.MouseUp = [this](int, int, float, float) { lightBulb(false); };
    CmdDonne2.MouseUp = [this](int, int, float, float) { lightBulb(false); };
    Image2.MouseDown = [this](int, int, float, float) { Image2_MouseDown(); };
    Image2.MouseUp = [this](int, int, float, float) { Image2_MouseUp(); };
    Command1.Click = [this] { Command1_Click(); };
    CmdHelp.Click = [this] { CmdHelp_Click(); };
    TxtVit.KeyPress = [this](int& k) { TxtVit_KeyPress(k); };
    TxtTerre.KeyPress = [this](int& k) { TxtTerre_KeyPress(k); };
    Command2.Click = [this] { Command2_Click(); };
    Slider1.MouseMove = [this](int, int, float, float) { Slider1_MouseMove(); };
    Slider1.Scroll = [this] { Slider1_Scroll(); };
    Command3.Click = [this] { Command3_Click(); };
}

void FrmLorentzA::Form_Load()
{
    setWidth(kNarrowWidth);
    // Only a tour panel or the explanation can load the lab while the main
    // window is away; the lab then keeps the centred place it was given.
    if (const std::optional<QPointF> main = rt::mainWindowPlace()) {
        setLeft(float(main->x()) + 40);
        setTop(float(main->y()) + 40);
    }
}

void FrmLorentzA::CmdDonne1_Click()
{
    // The tour moves on before the boxes are checked, even if they are then refused.
    if (frmAide::get().isAtStep(3)) {
        frmAide::get().goToStep(4);
        Image5.setTop(3360);
    }
    showOutcome(LblVaisseau, lorentz::Row::TimeOnBoard, TxtVit.text(), TxtTerre.text());
}

void FrmLorentzA::CmdDonne2_Click()
{
    if (frmAide::get().isAtStep(4)) {
        Label13.setCaption(QStringLiteral("0 %"));
        setWidth(kNarrowWidth);
        Command2.setVisible(true);
        frmAide::get().goToStep(5);
        Image5.setVisible(false);
        Image6.setVisible(true);
    }
    showOutcome(LblTerre, lorentz::Row::TimeOnEarth, TxtVit.text(), TxtVaisseau.text());
}

void FrmLorentzA::lightBulb(bool lit)
{
    Allume.setVisible(lit);
    Eteind.setVisible(!lit);
}

void FrmLorentzA::Image2_MouseDown()
{
    Image3.setVisible(true);
    Image2.setVisible(false);
}

void FrmLorentzA::Image2_MouseUp()
{
    Image3.setVisible(false);
    Image2.setVisible(true);
    // The tour panel, if any, stays up with its text.
    Unload();
}

void FrmLorentzA::Command1_Click()
{
    Unload();
    if (frmAide::get().isLoaded())
        frmAide::get().Unload();
}

void FrmLorentzA::CmdHelp_Click()
{
    // Locked until the explanation goes.
    FrmLorentzE::get().ShowLocking(*this);
}

void FrmLorentzA::TxtVit_KeyPress(int& keyAscii)
{
    if (frmAide::get().visible()) {
        frmAide::get().goToStep(2);
        Image4.setVisible(false);
        Image5.setTop(2520);
        Image5.setVisible(true);
    }
    // The strict conversion of the formula wants the French decimal comma.
    if (keyAscii == '.')
        keyAscii = ',';
}

void FrmLorentzA::TxtTerre_KeyPress(int& keyAscii)
{
    (void)keyAscii;
    if (frmAide::get().visible())
        frmAide::get().goToStep(3);
}

void FrmLorentzA::Command2_Click()
{
    if (Image6.visible()) {
        Image6.setVisible(false);
        frmAide::get().goToStep(6);
        Image7.setVisible(true);
    }
    setWidth(kWideWidth);
    Command2.setVisible(false);
    Label8.setVisible(false);
    Label12.setVisible(true);
    Label13.setVisible(true);
    Label14.setVisible(true);
}

void FrmLorentzA::Slider1_MouseMove()
{
    // The slider runs from 100 % of the speed of light at the top to 0 at the bottom.
    const int p = Slider1.value();
    Label13.setCaption(rt::str(100 - p) + QStringLiteral(" %"));
    TxtVit.setText(rt::str(double(100 - p) / 100 * 300000));
    if (Image7.visible()) {
        Image7.setVisible(false);
        frmAide::get().goToStep(7);
    }
}

void FrmLorentzA::Slider1_Scroll()
{
    Label8.setVisible(true);
    Label12.setVisible(false);
}

void FrmLorentzA::Command3_Click()
{
    frmAide::get().Show();
    Command3.setEnabled(false);
    Command3.setCaption(QStringLiteral("&Aide en ligne (en cours)"));
}
