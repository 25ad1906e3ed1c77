#include "app/wiring.h"

#include "runtime/main_window.h"
#include "shell/Form1.h"

#include <QtGlobal>

// Outside any namespace, as the resource compiler's initialiser must be.
static void registerPictures()
{
    Q_INIT_RESOURCE(lumivex_pictures);
    Q_INIT_RESOURCE(lumivex_pictures_2x);
}

void wireLumivex()
{
    static const bool pictures = [] {
        registerPictures();
        return true;
    }();
    Q_UNUSED(pictures);
    rt::setMainWindow([]() -> rt::Form& { return Form1::get(); });
}
