// Lumivex: the tip of the day comes first; its load shows the main window.
#include "runtime/program.h"
#include "runtime/startup.h"
#include "shell/frmTip.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> app = rt::startApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivex"));
    rt::applyClassicLook();
    // The program ends by its own rule, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);

    rt::Program& program = rt::Program::instance();
    program.setEndHandler([] { QCoreApplication::exit(0); });
    program.dispatch([] { frmTip::get().Show(); });
    if (program.ended())
        return 0;
    return QApplication::exec();
}
