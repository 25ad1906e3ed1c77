#include "shell/Form1.h"

#include "eclipse/FrmRebours.h"
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "lectures/FrmBig.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmInfos.h"
#include "light/FrmOmbre.h"
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "runtime/convert.h"
#include "runtime/file_move.h"
#include "runtime/services.h"
#include "shell/FrmAbout.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kParkedTips = QStringLiteral("TIPSOFDAY.Qel");
const QString kTips = QStringLiteral("TIPOFDAY.Qel");

bool parkedIn(const QString& folderPrefix) { return rt::dir(folderPrefix + kParkedTips) == kParkedTips; }

QString programFolder() { return rt::appPath() + QLatin1Char('/'); }

// The tip window parks its file in the program's directory: looking there
// too keeps the way back reachable whatever the current directory is.
bool tipsParked() { return parkedIn(QString()) || parkedIn(programFolder()); }

void startHelpViewer()
{
    if (!rt::services().launcher->start(rt::appPath() + QStringLiteral("/lumivex-help"),
                                        {QStringLiteral("LORENTZ.hlp")}))
        rt::msgBox(QStringLiteral("Le fichier d'aide ne peut pas être affiché : le programme d'aide n'a pas pu "
                                  "être lancé."),
                   16, QStringLiteral("Erreur"));
}

// The lecture window runs one lecture at a time: the user closes it before
// choosing the other. Reading whether it is up loads it unseen when needed.
bool refusedWhileALectureIsUp()
{
    if (!FrmBig::get().visible())
        return false;
    rt::msgBox(QStringLiteral("Vous devez d'abord quitter la fenêtre"), 16, QStringLiteral("Attention"));
    return true;
}

} // namespace

Form1::Form1()
    : FormOf({.name = "Form1", .caption = "Lumivex v2.2", .border = rt::Border::FixedSingle,
              .clientWidth = 6030, .clientHeight = 4140, .backColor = 0x00000000, .icon = "form1.icon",
              .font = {"Times New Roman", 8.25f}})
{
    Load = [this] { Form_Load(); };

    Command1.Click = [this] { Command1_Click(); };
    App.Click = [this] { App_Click(); };
    Expl.Click = [this] { Expl_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    MnuEc.Click = [this] { MnuEc_Click(); };
    MnuOm.Click = [this] { MnuOm_Click(); };
    gj.Click = [this] { gj_Click(); };
    jkg.Click = [this] { jkg_Click(); };
    fd.Click = [this] { fd_Click(); };
    mnuLum.Click = [this] { mnuLum_Click(); };
    gh.Click = [this] { gh_Click(); };
    kgj.Click = [this] { kgj_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    fj.Click = [this] { fj_Click(); };
    mnubig.Click = [this] { mnubig_Click(); };
    mnua.Click = [this] { mnua_Click(); };
    Command3.Click = [this] { Command3_Click(); };

    Command5.Click = [this] { Command5_Click(); };
    jgkm.Click = [this] { jgkm_Click(); };
    mnuTips.Click = [this] { mnuTips_Click(); };

    DorvRouge.MouseDown = [this](int b, int s, float x, float y) { DorvRouge_MouseDown(b, s, x, y); };
    DorvRouge.MouseUp = [this](int b, int s, float x, float y) { DorvRouge_MouseUp(b, s, x, y); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Image2.MouseDown = [this](int b, int s, float x, float y) { Image2_MouseDown(b, s, x, y); };
    Image2.MouseUp = [this](int b, int s, float x, float y) { Image2_MouseUp(b, s, x, y); };
    fdf.Click = [this] { fdf_Click(); };
}

void Form1::Form_Load()
{
    if (tipsParked())
        mnuTips.setEnabled(true);
    rt::playSound(QStringLiteral("Vexlum.wav"));
}

// ---- Opening the other windows ----

void Form1::Command1_Click() { FrmLorentzA::get().Show(); }
void Form1::App_Click() { FrmLorentzA::get().Show(); }
void Form1::Expl_Click() { FrmLorentzE::get().Show(); }

void Form1::Command2_Click()
{
    Unload();
    FrmChoix::get().Show();
}

void Form1::MnuEc_Click()
{
    FrmEclairs::get().Show();
    Unload();
}

void Form1::MnuOm_Click()
{
    FrmOmbre::get().Show();
    Unload();
}

void Form1::gj_Click()
{
    FrmConv::get().Show();
    Unload();
}

void Form1::jkg_Click()
{
    FrmRebours::get().Show();
    Unload();
}

void Form1::fd_Click() { jkg_Click(); }

void Form1::mnuLum_Click()
{
    Unload();
    FrmInfos::get().Show();
}

void Form1::gh_Click() { FrmTrajec::get().Show(); }
void Form1::kgj_Click() { frmSoleil::get().Show(); }

// Locked until the about box goes.
void Form1::Command4_Click() { FrmAbout::get().ShowLocking(*this); }

void Form1::fj_Click() { FrmAbout::get().Show(); }

// The lecture window unrolls once shown and speaks page 1 when it is whole.
void Form1::mnubig_Click()
{
    if (refusedWhileALectureIsUp())
        return;
    FrmBig& big = FrmBig::get();
    big.Show();
    big.ImBig.setVisible(true);
    big.ImJour.setVisible(false);
    big.LblPage.setCaption(QStringLiteral("Page 1 / 5"));
    big.LblText.setCaption(FrmBig::bigBangFirstPage());
}

void Form1::mnua_Click()
{
    if (refusedWhileALectureIsUp())
        return;
    FrmBig& big = FrmBig::get();
    big.Show();
    big.ImBig.setVisible(false);
    big.ImJour.setVisible(true);
    big.LblPage.setCaption(QStringLiteral("Page 1 / 7"));
    big.LblText.setCaption(FrmBig::futureFirstPage());
}

void Form1::Command3_Click() { rt::End(); }

// ---- Help viewer and tips of the day ----

void Form1::Command5_Click() { startHelpViewer(); }
void Form1::jgkm_Click() { startHelpViewer(); }

void Form1::mnuTips_Click()
{
    // The file goes back beside where it was parked, in the same careful way
    // as it was parked; the same tips already under both names end on.
    const QString folder = !parkedIn(QString()) && parkedIn(programFolder()) ? programFolder() : QString();
    switch (rt::moveFile(folder + kParkedTips, folder + kTips)) {
    case rt::MoveResult::Moved:
        mnuTips.setEnabled(false);
        return;
    case rt::MoveResult::NotCopied:
        rt::msgBox(QStringLiteral("Impossible de réactiver les trucs du jour : le fichier n'a pas pu être copié."),
                   16, QStringLiteral("Erreur"));
        break;
    case rt::MoveResult::NotRemoved:
        rt::msgBox(QStringLiteral("Impossible de réactiver les trucs du jour : le fichier n'a pas pu être supprimé."),
                   16, QStringLiteral("Erreur"));
        break;
    case rt::MoveResult::Differs:
        // Which of the two to keep is the user's choice: the program keeps both.
        rt::msgBox(QStringLiteral("Impossible de réactiver les trucs du jour : les fichiers TIPOFDAY.Qel et "
                                  "TIPSOFDAY.Qel existent tous les deux dans le dossier « %1 », avec des contenus "
                                  "différents. Supprimez TIPOFDAY.Qel pour retrouver les trucs mis de côté, ou "
                                  "TIPSOFDAY.Qel pour garder les trucs actuels.")
                       .arg(QDir::toNativeSeparators(QFileInfo(rt::resolve(folder + kTips)).absolutePath())),
                   16, QStringLiteral("Erreur"));
        break;
    }
    // Another copy of the program may have brought the tips back meanwhile:
    // the item stays only while there is something left to bring back.
    mnuTips.setEnabled(tipsParked());
}

// ---- Spaceship, exit door and the quit ----

void Form1::DorvRouge_MouseDown(int, int, float, float)
{
    DorvJaune.setVisible(true);
    DorvRouge.setVisible(false);
    Timer1.setEnabled(true);
}

void Form1::DorvRouge_MouseUp(int, int, float, float)
{
    DorvRouge.setVisible(true);
    DorvJaune.setVisible(false);
}

// The ship stops for good past the right edge; only a fresh load parks it again.
void Form1::Timer1_Timer()
{
    if (Image6.left() < 10000)
        Image6.setLeft(Image6.left() + 300);
}

void Form1::Image2_MouseDown(int, int, float, float)
{
    Image5.setVisible(true);
    Image2.setVisible(false);
}

namespace {

// Shrinks the window in one go, with no pause between the steps, then ends.
void shrinkAndEnd(Form1& f)
{
    for (int i = 1; i <= 47; ++i) {
        const float step = float(rt::val(rt::str(100.0 * i)));
        f.setWidth(6000 - step);
        f.setHeight(4700 - step);
    }
    rt::End();
}

} // namespace

void Form1::Image2_MouseUp(int, int, float, float)
{
    setCaption(QStringLiteral("That's All Folks!"));
    Image5.setVisible(false);
    Image2.setVisible(true);
    shrinkAndEnd(*this);
}

void Form1::fdf_Click()
{
    setCaption(QStringLiteral("That's All Folks!"));
    shrinkAndEnd(*this);
}

