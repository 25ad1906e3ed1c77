#include "shell/frmTip.h"

#include "runtime/convert.h"
#include "runtime/file_move.h"
#include "runtime/services.h"
#include "shell/Form1.h"

#include <QDir>

#include <cmath>

namespace {

const QString kTipFileName = QStringLiteral("TIPOFDAY.Qel");
const QString kParkedFileName = QStringLiteral("TIPSOFDAY.Qel");
const QString kFirstRunMarker = QStringLiteral("tip.qel");
const QString kAskMore = QStringLiteral("Savez-vous...");
const QString kPersona = QStringLiteral("Pr Léon Photonnet");

QString greeting()
{
    return QStringLiteral("Bonjour, je m'appelle ") + kPersona +
           QStringLiteral(" et je vous souhaite bienvenue dans Lumivex v2.2, a chaque utilisation de Lumivex, "
                          "je vous donnerait un truc étrange, incroyable mais vrai. Dans ce logiciel vous pouvez "
                          "faire une expérience sur ma théorie : en résumé, plus vous vous déplacez vite, moins "
                          "vous veillissez...");
}

QString inProgramDir(const QString& name) { return rt::appPath() + QLatin1Char('/') + name; }

} // namespace

frmTip::frmTip()
    : FormOf({.name = "frmTip", .caption = "Le truc du jour", .border = rt::Border::FixedSingle,
              .clientWidth = 5955, .clientHeight = 2655, .icon = "tip.bulb"})
{
    Load = [this] { Form_Load(); };
    cmdNextTip.Click = [this] { cmdNextTip_Click(); };
    chkLoadTipsAtStartup.Click = [this] { chkLoadTipsAtStartup_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmTip::Form_Load()
{
    Label1.setCaption(kAskMore);
    // The main window comes first so that the tip opens over it.
    Form1::get().Show();
    chkLoadTipsAtStartup.setValue(1);
    rt::randomize();
    if (!LoadTips(inProgramDir(kTipFileName)))
        Unload();

    // Without tips the window is gone already: touching its labels would load
    // it again. The marker stays, so the greeting comes at a start with tips.
    if (!isLoaded())
        return;
    if (rt::dir(kFirstRunMarker) == kFirstRunMarker) {
        Label1.setCaption(QStringLiteral("Bonjour !"));
        lblTipText.setCaption(greeting());
        rt::kill(kFirstRunMarker);
    }
}

bool frmTip::LoadTips(const QString& sFile)
{
    if (sFile.isEmpty())
        return false;
    if (rt::dir(sFile) != kTipFileName)
        return false;
    // Listed but unreadable (locked, no permission): the same as no tips.
    const std::optional<QStringList> lines = rt::readLines(sFile);
    if (!lines)
        return false;
    TipLines << *lines;
    ShowRandomTip();
    return true;
}

void frmTip::ShowRandomTip()
{
    Label1.setCaption(kAskMore);
    const float r = rt::rnd();
    const auto n = double(TipLines.size());
    const double drawn = std::floor(double(r) * n + 1.0);
    // Never past the last tip, whatever the random source hands out.
    TipIndex = qint32(std::max(1.0, std::min(drawn, std::max(n, 1.0))));
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (!TipLines.isEmpty())
        lblTipText.setCaption(TipLines.at(TipIndex - 1));
}

void frmTip::cmdNextTip_Click()
{
    Label4.setCaption(rt::str(rt::val(Label4.caption()) + 1));
    if (rt::val(Label4.caption()) >= 5) {
        cmdNextTip.setEnabled(false);
        cmdNextTip.setCaption(QStringLiteral("Gardez en pour plus tard"));
    }
    ShowRandomTip();
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    rt::saveSetting(QStringLiteral("Lumivex"), QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                    QString::number(chkLoadTipsAtStartup.value()));
}

void frmTip::cmdOK_Click()
{
    if (chkLoadTipsAtStartup.value() == 0 && parkTipFile()) {
        // A main window that is not loaded finds the parked file at its next
        // load; loading it hidden now could keep an invisible program alive.
        if (Form1::get().isLoaded())
            Form1::get().mnuTips.setEnabled(true);
    }
    Unload();
}

// Moves the tip file to its parked name. The original goes only once a whole
// copy lies on the disk, and another copy of the program parking at the same
// moment never loses it either; the same tips already under both names end
// parked. On failure the tips stay on.
bool frmTip::parkTipFile()
{
    switch (rt::moveFile(inProgramDir(kTipFileName), inProgramDir(kParkedFileName))) {
    case rt::MoveResult::Moved:
        return true;
    case rt::MoveResult::NotCopied:
        rt::msgBox(QStringLiteral("Impossible de désactiver les trucs du jour : le fichier n'a pas pu être copié."),
                   16, QStringLiteral("Erreur"));
        return false;
    case rt::MoveResult::NotRemoved:
        rt::msgBox(QStringLiteral("Impossible de désactiver les trucs du jour : le fichier n'a pas pu être supprimé."),
                   16, QStringLiteral("Erreur"));
        return false;
    case rt::MoveResult::Differs:
        // Which of the two to keep is the user's choice: the program keeps both.
        rt::msgBox(QStringLiteral("Impossible de désactiver les trucs du jour : les fichiers TIPOFDAY.Qel et "
                                  "TIPSOFDAY.Qel existent tous les deux dans le dossier « %1 », avec des contenus "
                                  "différents. Supprimez TIPSOFDAY.Qel pour pouvoir désactiver les trucs du jour.")
                       .arg(QDir::toNativeSeparators(rt::appPath())),
                   16, QStringLiteral("Erreur"));
        return false;
    }
    return false;
}

// The talking portrait: the timer's interval is the tempo, Label3 counts the
// passes through the tempo cycle until the head turns with an idea.
void frmTip::Timer1_Timer()
{
    if (Lorentz2.visible()) {
        Lorentz1.setVisible(true);
        Lorentz2.setVisible(false);
        return;
    }
    if (Lorentz1.visible()) {
        Lorentz2.setVisible(true);
        Lorentz1.setVisible(false);
    }
    switch (Timer1.interval()) {
    case 1000:
        Image2.setVisible(false);
        Lorentz1.setVisible(true);
        Lorentz3.setVisible(false);
        Timer1.setInterval(500);
        break;
    case 500:
        Timer1.setInterval(100);
        break;
    case 100:
        Timer1.setInterval(300);
        break;
    case 300:
        Timer1.setInterval(200);
        break;
    case 200: {
        Timer1.setInterval(500);
        Label3.setCaption(rt::str(rt::val(Label3.caption()) + 1));
        // An empty or garbled counter is simply not the fifth pass.
        const std::optional<double> passes = rt::toDouble(Label3.caption());
        if (passes && *passes == 5) {
            Image2.setVisible(true);
            Timer1.setInterval(1000);
            Label3.setCaption(QString());
            Lorentz3.setVisible(true);
            Lorentz2.setVisible(false);
            Lorentz1.setVisible(false);
        }
        break;
    }
    default:
        break;
    }
}
