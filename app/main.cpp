// Lumivex: the tip of the day comes first; its load shows the main window.
#include "app/launch.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!launchLumivex())
        return 0;
    return app.exec();
}
