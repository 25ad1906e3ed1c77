// Lumivex: the tip of the day comes first; its load shows the main window.
#include "app/launch.h"
#include "runtime/startup.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> app = rt::startApplication(argc, argv);
    if (!launchLumivex())
        return 0;
    return QApplication::exec();
}
