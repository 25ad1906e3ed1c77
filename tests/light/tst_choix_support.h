#pragma once
// What the chooser's tests share: opening it the way the user does, from the
// main window's button.
#include "light/FrmChoix.h"
#include "shell/Form1.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"

#include <QTest>

namespace choixtest {

[[nodiscard]] inline bool open()
{
    drive::run([] { Form1::get().Show(); });
    drive::click(Form1::get().Command2);
    HELPER_VERIFY(FrmChoix::get().visibleNow());
    HELPER_VERIFY(!Form1::get().isLoaded());
    return true;
}

} // namespace choixtest
