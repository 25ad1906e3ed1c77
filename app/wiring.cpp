#include "app/wiring.h"

#include "runtime/main_window.h"
#include "shell/Form1.h"

void wireLumivex()
{
    rt::setMainWindow([]() -> rt::Form& { return Form1::get(); });
}
