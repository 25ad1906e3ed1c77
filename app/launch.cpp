#include "app/launch.h"

#include "app/every_window.h"
#include "app/wiring.h"
#include "runtime/prepare_ahead.h"
#include "runtime/program.h"
#include "shell/frmTip.h"

#include <QApplication>

bool launchLumivex()
{
    QApplication::setApplicationName(QStringLiteral("Lumivex"));
    rt::applyClassicLook();
    wireLumivex();
    // The program ends by its own rule, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);

    rt::Program& program = rt::Program::instance();
    program.setEndHandler([] { QCoreApplication::exit(0); });
    program.dispatch([] { frmTip::get().Show(); });
    if (program.ended())
        return false;
    // While the user reads the tip, the other windows get ready to open.
    rt::prepareWhileIdle(everyWindow);
    return true;
}
