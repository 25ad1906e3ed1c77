#include "eclipse/FrmRebours.h"

#include "eclipse/FrmTrajec.h"
#include "runtime/convert.h"
#include "runtime/main_window.h"
#include "runtime/services.h"

namespace {

// The instant everything counts towards: day 952 since 1 January 1997
// (every year of 365 days) at 12:30:00.
constexpr double kEclipseSecond = 82297800.0;

// The totality lasted a little over a minute where the count was meant to be watched.
constexpr double kTotalitySeconds = 71.0;

// Days before the first of the month in a year without a leap day, as an
// offset from the plain thirty days a month.
int monthCorrection(int month)
{
    int correction = 0;
    if (month == 2 || month == 6 || month == 7)
        correction = 1;
    if (month == 3)
        correction = -1;
    if (month == 8)
        correction = 2;
    if (month == 9 || month == 10)
        correction = 3;
    if (month == 11 || month == 12)
        correction = 4;
    return correction;
}

// The days since 1 January 1997, leap days never counted; 64 bits, so that
// no date the clock may give overflows the count.
long long dayCount(int year, int month, int day)
{
    return (static_cast<long long>(year) - 1997) * 365 + (static_cast<long long>(month) - 1) * 30 + (day - 1)
        + monthCorrection(month);
}

} // namespace

FrmRebours::FrmRebours()
    : FormOf({.name = "FrmRebours", .caption = "Compte à rebours", .border = rt::Border::FixedSingle,
              .controlBox = false, .clientWidth = 5910, .clientHeight = 3615, .backColor = 0x00800000,
              .picture = "rebours.ground", .left = 1770, .top = 2385})
{
    Load = [this] { Form_Load(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Command1.Click = [this] { Command1_Click(); };
    // Any button; where the pointer is does not matter.
    Image1.MouseDown = [this](int, int, float, float) { Image1_MouseDown(); };
    Image1.MouseUp = [this](int, int, float, float) { Image1_MouseUp(); };
    Image2.MouseDown = [this](int, int, float, float) { Image2_MouseDown(); };
    Image2.MouseUp = [this](int, int, float, float) { Image2_MouseUp(); };
}

void FrmRebours::count(bool withStates)
{
    // Each reading asks the clock afresh, as the old date functions did.
    const int year = rt::today().year();
    const int month = rt::today().month();
    const int day = rt::today().day();
    Label1.setCaption(rt::dateText(rt::today()));
    Label2.setCaption(rt::timeText(rt::timeOfDay()));

    // The clock seconds go through their text: with a decimal comma the
    // reader stops at the comma and the fraction is lost, with a point it stays.
    const double seconds = static_cast<double>(dayCount(year, month, day)) * 3600.0 * 24.0
        + rt::val(rt::strSingle(rt::clockSeconds()));
    Label3.setCaption(rt::str(seconds));
    const double left = kEclipseSecond - seconds;
    Label4.setCaption(rt::str(left));
    if (!withStates)
        return;

    // Two separate tests: past the totality both act, and the last word wins.
    if (rt::val(Label4.caption()) < 0) {
        Label4.setCaption(QStringLiteral("Eclipse"));
        Label8.setCaption(QStringLiteral("en cours"));
    }
    if (rt::val(rt::str(left)) <= -kTotalitySeconds) {
        Label4.setCaption(QStringLiteral("Eclipse"));
        Label8.setCaption(QStringLiteral("terminée"));
    }
}

void FrmRebours::Form_Load()
{
    count(false);
    Timer1.setInterval(100);
}

void FrmRebours::Timer1_Timer()
{
    // The time of day is false only during the second of midnight: that
    // second refreshes nothing.
    Command1.setValue(rt::timeAsBoolean(rt::timeOfDay()));
}

void FrmRebours::Command1_Click() { count(true); }

void FrmRebours::Image1_MouseDown()
{
    Image8.setVisible(true);
    Image1.setVisible(false);
}

void FrmRebours::Image1_MouseUp()
{
    Image8.setVisible(false);
    Image1.setVisible(true);
    Unload();
    rt::showMainWindow();
}

void FrmRebours::Image2_MouseDown()
{
    Image7.setVisible(true);
    Image2.setVisible(false);
}

void FrmRebours::Image2_MouseUp()
{
    Image7.setVisible(false);
    Image2.setVisible(true);
    // The map opens beside the countdown, which keeps counting.
    FrmTrajec::get().Show();
}
