#include "light/FrmChoix.h"

#include "eclipse/FrmRebours.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmOmbre.h"
#include "runtime/convert.h"
#include "runtime/main_window.h"

#include <functional>
#include <utility>

namespace {

constexpr double kStep = 50;
// Below this outer height only the title bar is left: the roll-up is over.
constexpr double kRolledUp = 450;

// The next position, passed through its text as every other number here is.
double stepped(double v, double by) { return rt::val(rt::str(v + by)); }

enum class Edge { Top, Left };

// Moves the chooser one step at a time until the next position would reach
// the threshold, then hands over to the chosen window. The position that
// reaches the threshold is never written, and once the chooser is unloaded
// nothing here touches it again: a write would bring it back, hidden.
void slideOut(FrmChoix& w, Edge edge, double by, double threshold, const std::function<void()>& showTarget)
{
    const auto write = [&](double v) {
        if (edge == Edge::Top)
            w.setTop(float(v));
        else
            w.setLeft(float(v));
    };
    const auto arrived = [&](double v) { return by > 0 ? v >= threshold : v <= threshold; };
    double v = edge == Edge::Top ? w.top() : w.left();
    for (;;) {
        write(v);
        const double next = stepped(v, by);
        if (arrived(next))
            break;
        v = next;
    }
    w.Unload();
    showTarget();
}

} // namespace

FrmChoix::FrmChoix()
    : FormOf({.name = "FrmChoix", .caption = "Choix", .border = rt::Border::FixedSingle, .controlBox = false,
              .clientWidth = 3720, .clientHeight = 3135, .icon = "choix.icon", .left = 2715, .top = 1650})
{
    Load = [this] { Form_Load(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Image1.MouseMove = [this](int, int, float, float) { Image1_MouseMove(); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    Image2.Click = [this] { Image2_Click(); };
}

void FrmChoix::Form_Load()
{
    // The button shares the image's very picture, so the cycle can tell the
    // phase by the handle alone.
    Command5.setPicture(Lune1.picture());
}

void FrmChoix::Timer1_Timer()
{
    if (Command5.picture() == Lune1.picture()) {
        Command5.setPicture(Lune2.picture());
        return;
    }
    // From the last phase backwards, so that a phase just given never
    // matches a later test: one phase per tick.
    const std::pair<rt::Image*, rt::Image*> next[] = {
        {&Lune8, &Lune1}, {&Lune7, &Lune8}, {&Lune6, &Lune7}, {&Lune5, &Lune6},
        {&Lune4, &Lune5}, {&Lune3, &Lune4}, {&Lune2, &Lune3},
    };
    for (const auto& [from, to] : next)
        if (Command5.picture() == from->picture())
            Command5.setPicture(to->picture());
}

void FrmChoix::Command1_Click()
{
    slideOut(*this, Edge::Top, +kStep, 7000, [] { FrmEclairs::get().Show(); });
}

void FrmChoix::Command3_Click()
{
    slideOut(*this, Edge::Left, +kStep, 10000, [] { FrmOmbre::get().Show(); });
}

void FrmChoix::Command4_Click()
{
    slideOut(*this, Edge::Left, -kStep, -10000, [] { FrmConv::get().Show(); });
}

void FrmChoix::Command5_Click()
{
    slideOut(*this, Edge::Top, -kStep, -7000, [] { FrmRebours::get().Show(); });
}

void FrmChoix::Command2_Click()
{
    // This hidden button once put back a picture that was never kept
    // anywhere. Emptying the countdown button would stop its moon until the
    // next opening for no visible reason, so the moon stays as it is.
}

void FrmChoix::Image1_MouseMove()
{
    Image2.setVisible(true);
    Image1.setVisible(false);
}

void FrmChoix::Form_MouseMove()
{
    Image2.setVisible(false);
    Image1.setVisible(true);
}

void FrmChoix::Image2_Click()
{
    // The top edge stays put: the window shrinks towards its title bar.
    double v = height();
    for (;;) {
        setHeight(float(v));
        const double next = stepped(v, -kStep);
        if (next <= kRolledUp)
            break;
        v = next;
    }
    Unload();
    rt::showMainWindow();
}
