#pragma once
// What the lecture window's tests share: opening a lecture from the main
// window's menu the way the user does, and letting the window unroll.
#include "lectures/FrmBig.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"

#include <QTest>

namespace bigtest {

enum class Lecture { BigBang, Future };

inline rt::Menu& entryOf(Lecture l) { return l == Lecture::BigBang ? Form1::get().mnubig : Form1::get().mnua; }

inline void showMain() { drive::run([] { Form1::get().Show(); }); }

// With exact twips the window is whole after 24 ticks.
inline void unroll()
{
    for (int i = 0; i < 24; ++i)
        FrmBig::get().Timer1.tick();
}

// The main window, then the lecture from its menu, unrolled.
[[nodiscard]] inline bool open(Lecture l, bool unrolled = true)
{
    if (!Form1::get().isLoaded())
        showMain();
    HELPER_VERIFY(form1test::choose(entryOf(l)));
    HELPER_VERIFY(FrmBig::get().visibleNow());
    if (unrolled)
        unroll();
    return true;
}

inline void next(int times = 1)
{
    for (int i = 0; i < times; ++i)
        drive::click(FrmBig::get().Command2);
}

inline void previous(int times = 1)
{
    for (int i = 0; i < times; ++i)
        drive::click(FrmBig::get().Command1);
}

} // namespace bigtest
