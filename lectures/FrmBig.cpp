#include "lectures/FrmBig.h"

#include "runtime/services.h"

#include <utility>

using lectures::Animation;
using lectures::Way;

namespace {

// The window's stored height is cut to this at each load; it then unrolls
// by kUnrollStep at each tick until it is at least kUnrolled high.
constexpr float kRolledUp = 800;
constexpr float kUnrollStep = 200;
constexpr float kUnrolled = 5500;

// The ball rests with its lower edge on the ground; it is thrown again with
// this rise per tick as soon as it is back near that place.
constexpr std::int16_t kThrow = 150;
constexpr std::int16_t kGravity = 8;
constexpr float kBallRest = 2835;
constexpr float kBallLanded = 2700;

// Where the galaxies go back to when a cycle of their animation ends.
constexpr float kExpansionTop1 = 2085;
constexpr float kExpansionTop2 = 2445;
constexpr float kContractionTop1 = 1000;
constexpr float kContractionTop2 = 4000;

constexpr float kFlashTop = 2460;

void play(const char* name) { rt::playSound(QString::fromLatin1(name)); }

} // namespace

FrmBig::FrmBig()
    : FormOf({.name = "FrmBig", .caption = "", .border = rt::Border::FixedDialog, .controlBox = false,
              .showInTaskbar = false, .clientWidth = 5865, .clientHeight = 5475, .backColor = 0x00C0C0C0})
{
    Load = [this] { Form_Load(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Tim.Tick = [this] { Tim_Timer(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Timer5.Tick = [this] { Timer5_Timer(); };
}

QString FrmBig::bigBangFirstPage() { return lectures::kBigBang.first().text(false); }

QString FrmBig::futureFirstPage() { return lectures::kFuture.first().text(false); }

// Only the banner strip shows at first; the timer unrolls the rest.
void FrmBig::Form_Load()
{
    setHeight(kRolledUp);
    // First in the tab order, so the focus opens on "Suivant".
    Command1.setEnabled(false);
    VitBalle = kThrow;
}

void FrmBig::Timer1_Timer()
{
    setHeight(height() + kUnrollStep);
    if (height() >= kUnrolled) {
        Timer1.setEnabled(false);
        LblText.setVisible(true);
        // Page 1 speaks only if the user has not paged on during the unroll.
        for (const lectures::Lecture* lecture : {&lectures::kBigBang, &lectures::kFuture})
            if (LblPage.caption() == QLatin1String(lecture->first().caption))
                play(lecture->first().sound);
    }
}

void FrmBig::Tim_Timer() { Shape3.setVisible(!Shape3.visible()); }

// The closing sound goes on after the window has gone.
void FrmBig::Command3_Click()
{
    play("45.wav");
    Unload();
}

// ---- Paging: each button looks the page label up among the pages, moves
// one page and sets that page up. Any other caption leaves all as it is.

void FrmBig::Command2_Click() { turnPage(Way::Forward); }

void FrmBig::Command1_Click() { turnPage(Way::Back); }

void FrmBig::turnPage(Way way)
{
    if (const std::optional<lectures::Turn> turn = lectures::turnFrom(LblPage.caption(), way))
        turnTo(*turn);
}

// What changes between two neighbouring pages, in this order: the label, the
// way back opened before the text, the text in the copy for the direction,
// the pictures, animations and buttons, the sound, and last what waits for
// the sound. Only what differs between the two pages is touched.
void FrmBig::turnTo(const lectures::Turn& turn)
{
    const lectures::Page& from = turn.from();
    const lectures::Page& to = turn.to();
    LblPage.setCaption(QLatin1String(to.caption));
    if (turn.opensTheWayBack())
        Command1.setEnabled(true);
    LblText.setCaption(to.text(turn.way == Way::Back));
    const unsigned waiting = from.afterSound | to.afterSound;
    showIllustrations(from.shown & ~waiting, to.shown & ~waiting);
    switchAnimation(from.animation, to.animation);
    if (turn.closesTheWayBack())
        Command1.setEnabled(false);
    if (turn.closesTheWayOn())
        Command2.setEnabled(false);
    if (turn.opensTheWayOn())
        Command2.setEnabled(true);
    play(to.sound);
    showIllustrations(from.shown & waiting, to.shown & waiting);
}

// The galaxies of the contraction start from the edges on every arrival;
// every other animation goes on from where its pictures were left.
void FrmBig::switchAnimation(Animation from, Animation to)
{
    if (from != to) {
        if (rt::Timer* leaving = timerOf(from))
            leaving->setEnabled(false);
        if (rt::Timer* coming = timerOf(to))
            coming->setEnabled(true);
    }
    if (to == Animation::Contraction) {
        ImGalac1.setTop(kContractionTop1);
        ImGalac2.setTop(kContractionTop2);
    }
}

// Shows and hides only the illustrations that differ between the two sets.
void FrmBig::showIllustrations(unsigned before, unsigned after)
{
    const std::pair<unsigned, rt::Control*> illustrations[] = {
        {lectures::kImPoint, &ImPoint}, {lectures::kImUni, &imUni},     {lectures::kImGalac1, &ImGalac1},
        {lectures::kImGalac2, &ImGalac2}, {lectures::kShape, &Shape},   {lectures::kImSol, &ImSol},
        {lectures::kImBalle, &ImBalle}, {lectures::kImOb, &ImOb},       {lectures::kIm8, &im8},
        {lectures::kLblFin, &lblFin},
    };
    for (const auto& [bit, control] : illustrations)
        if ((before & bit) != (after & bit))
            control->setVisible((after & bit) != 0);
}

rt::Timer* FrmBig::timerOf(Animation animation)
{
    switch (animation) {
    case Animation::Expansion: return &Timer2;
    case Animation::Flash: return &Timer3;
    case Animation::Ball: return &Timer4;
    case Animation::Contraction: return &Timer5;
    case Animation::None: break;
    }
    return nullptr;
}

// ---- The animations: each tick moves first, then tests the position read
// back, and starts the cycle over once a picture has passed its mark.

// The galaxies drift apart.
void FrmBig::Timer2_Timer()
{
    ImGalac1.setTop(ImGalac1.top() - 10);
    ImGalac2.setTop(ImGalac2.top() + 10);
    if (ImGalac2.top() > 4000) {
        ImGalac1.setTop(kExpansionTop1);
        ImGalac2.setTop(kExpansionTop2);
    }
}

// The flash swells about its middle line.
void FrmBig::Timer3_Timer()
{
    Shape.setHeight(Shape.height() + 120);
    Shape.setTop(Shape.top() - 60);
    if (Shape.height() > 1000) {
        Shape.setHeight(120);
        Shape.setTop(kFlashTop);
    }
}

// A ball thrown up slows down, falls back and is thrown again, the way the
// galaxies of a closed universe would turn back.
void FrmBig::Timer4_Timer()
{
    PosBalle = PosBalle - VitBalle;
    // The ball always comes back down long before the velocity could leave
    // its 16 bits: it is relaunched once it nears the ground.
    VitBalle = static_cast<std::int16_t>(VitBalle - kGravity);
    ImBalle.setTop(float(PosBalle) + kBallRest);
    if (ImBalle.top() > kBallLanded)
        VitBalle = kThrow;
}

// The galaxies fall together.
void FrmBig::Timer5_Timer()
{
    ImGalac1.setTop(ImGalac1.top() + 10);
    ImGalac2.setTop(ImGalac2.top() - 10);
    if (ImGalac2.top() < 2800) {
        ImGalac1.setTop(kContractionTop1);
        ImGalac2.setTop(kContractionTop2);
    }
}
