// Developer tool: loads every window of the program offscreen and writes each
// to <dir>/<name>.png at its defined size, so all windows can be seen at once.
// Sounds, settings and the help viewer are silenced; files stay untouched.
#include "eclipse/FrmRebours.h"
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "eclipse/frmVoir.h"
#include "lectures/FrmBig.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmInfos.h"
#include "light/FrmOmbre.h"
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "lorentz/frmAide.h"
#include "shell/Form1.h"
#include "shell/FrmAbout.h"
#include "shell/frmTip.h"
#include "runtime/view.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

template <class W>
bool shoot(const QString& dir)
{
    W& w = W::get();
    w.Show();
    if (!w.isLoaded() || !w.window()) {
        std::fprintf(stderr, "%s: not shown\n", qPrintable(w.name()));
        return false;
    }
    QApplication::processEvents();
    const bool ok = w.window()->grab().save(dir + QLatin1Char('/') + w.name() + QStringLiteral(".png"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::applyClassicLook();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window-png");
    QDir().mkpath(dir);

    // A fake machine: the tip file and sounds of the run directory are not needed.
    fakes::Session session;
    // Some tips, so the tip window has something to say.
    {
        QFile f(session.machine.files->programDirectory.filePath(QStringLiteral("TIPOFDAY.Qel")));
        if (f.open(QIODevice::WriteOnly))
            f.write("La lumi\xE8re met environ 8 minutes et 20 secondes pour nous parvenir du Soleil.\r\n");
    }
    session.machine.random->fallback = 0.0f;

    bool ok = true;
    ok &= shoot<frmTip>(dir);
    ok &= shoot<Form1>(dir);
    ok &= shoot<FrmAbout>(dir);
    ok &= shoot<FrmLorentzA>(dir);
    ok &= shoot<frmAide>(dir);
    ok &= shoot<FrmLorentzE>(dir);
    ok &= shoot<FrmChoix>(dir);
    ok &= shoot<FrmEclairs>(dir);
    ok &= shoot<FrmOmbre>(dir);
    ok &= shoot<FrmConv>(dir);
    ok &= shoot<FrmInfos>(dir);
    ok &= shoot<FrmRebours>(dir);
    ok &= shoot<FrmTrajec>(dir);
    ok &= shoot<frmSoleil>(dir);
    ok &= shoot<frmVoir>(dir);
    ok &= shoot<FrmBig>(dir);
    return ok ? 0 : 1;
}
