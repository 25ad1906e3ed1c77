#include "lectures/FrmBig.h"

#include "runtime/services.h"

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

// The 5-page lecture. Where a page has two texts, the one written on the way
// forward differs a little from the one written on the way back.
const char* const kBig2Forward =
    "Nous savons que notre univers est agé de 15 miliards d'années environ, et en observant les galaxies les plus "
    "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
    "appelé expansion.";
const char* const kBig2Back =
    "Nous savons que notre univers est agée de 15 miliards d'années environ, et en observant les galaxies les plus "
    "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
    "appelé expansion.";
const char* const kBig3Forward =
    "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
    "rapprocher, puis se concentrer en un point, suivi d'une énorme explosion appelée big-bang.";
const char* const kBig3Back =
    "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
    "rapprocher, puis se concentrer en un point, suivit d'une énorme explosion appelée big-bang.";
const char* const kBig4Forward =
    "Tout l'univers était concentré en un seul point, où régnait une température et une énergie infinies; c'est "
    "à cause de cette énorme concentration que le big-bang a eu lieu, qui propulsa toutes les particules de "
    "l'univers.";
const char* const kBig4Back =
    "Tout l'univers était concentré en un seul point, où y régnait une température et une énergie infinie, c'est "
    "à cause de cette énorme concentration que le big-bang à eu lieu, qui propulsa toutes les particules de "
    "l'univers.";
const char* const kBig5 =
    "Aujourd'hui encore, l'univers est en expansion, et il continuera sa route encore très longtemps.";

// The 7-page lecture.
const char* const kFuture2 =
    "Il existe deux grandes théories sur le destin de l'univers. Les deux destins possibles de l'univers "
    "différent selon que l'univers est ouvert ou clos.";
const char* const kFuture3 =
    "Si l'univers est ouvert, les galaxies continueront leur expansion pendant encore des milliards et des "
    "milliards d'années, jusqu'à ce que les galaxies s'éteignent et meurent.";
const char* const kFuture4 =
    "Par contre, si l'univers est clos, il continuera son expansion, puis par la force de gravité "
    "(proportionnelle à la masse), les galaxies s'arrêteront et feront demi-tour, un peu à la manière d'un "
    "ballon que l'on envoie en l'air et qui retombe au sol.";
const char* const kFuture5 =
    "Cependant, cette théorie n'est validée que par l'existence de matières obscures, elles seules capables, par "
    "leur masse énorme, de générer la gravité nécessaire au rapprochement des galaxies.";
const char* const kFuture6Forward =
    "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler un seul "
    "point. Cette contraction est appelée Big-Crunch.";
const char* const kFuture6Back =
    "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler en un "
    "seul point. Cette contraction est appelée Big-Crunch.";
const char* const kFuture7 =
    "Cette contraction pourrait causer un autre big-bang qui pourrait être suivi par un autre Big-Crunch.";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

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

QString FrmBig::bigBangFirstPage()
{
    return text("Dans cette partie de Lumivex, je vais vous expliquer comment l'univers a débuté sa vie. Pour "
                "faire défiler le texte il suffit de cliquer sur les boutons Suivant et Précédent.");
}

QString FrmBig::futureFirstPage()
{
    return text("Dans cette partie de Lumivex, je vais vous expliquer les différentes théories existantes sur le "
                "destin de l'univers dans son futur lointain. Cliquez sur Suivant et Précédent pour faire défiler "
                "le texte.");
}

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
        if (LblPage.caption() == QLatin1String("Page 1 / 5"))
            play("1.wav");
        if (LblPage.caption() == QLatin1String("Page 1 / 7"))
            play("1b.wav");
    }
}

void FrmBig::Tim_Timer() { Shape3.setVisible(!Shape3.visible()); }

// The closing sound goes on after the window has gone.
void FrmBig::Command3_Click()
{
    play("45.wav");
    Unload();
}

// ---- Paging: each button compares the page label with the pages it knows,
// moves one page and sets that page up. Any other caption leaves all as is.

void FrmBig::Command2_Click()
{
    const QString page = LblPage.caption();
    if (page == QLatin1String("Page 1 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 2 / 7"));
        Command1.setEnabled(true);
        LblText.setCaption(text(kFuture2));
        imUni.setVisible(true);
        ImPoint.setVisible(false);
        play("2b.wav");
    } else if (page == QLatin1String("Page 2 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 3 / 7"));
        LblText.setCaption(text(kFuture3));
        imUni.setVisible(false);
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer2.setEnabled(true);
        play("3b.wav");
    } else if (page == QLatin1String("Page 3 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 4 / 7"));
        LblText.setCaption(text(kFuture4));
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        ImSol.setVisible(true);
        ImBalle.setVisible(true);
        Timer4.setEnabled(true);
        Timer2.setEnabled(false);
        play("4b.wav");
    } else if (page == QLatin1String("Page 4 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 5 / 7"));
        LblText.setCaption(text(kFuture5));
        Timer4.setEnabled(false);
        ImBalle.setVisible(false);
        ImSol.setVisible(false);
        ImOb.setVisible(true);
        play("5b.wav");
    } else if (page == QLatin1String("Page 5 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 6 / 7"));
        LblText.setCaption(text(kFuture6Forward));
        ImOb.setVisible(false);
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer5.setEnabled(true);
        ImGalac1.setTop(kContractionTop1);
        ImGalac2.setTop(kContractionTop2);
        play("6b.wav");
    } else if (page == QLatin1String("Page 6 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 7 / 7"));
        LblText.setCaption(text(kFuture7));
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        Timer5.setEnabled(false);
        im8.setVisible(true);
        lblFin.setVisible(true);
        Command2.setEnabled(false);
        play("7b.wav");
    } else if (page == QLatin1String("Page 1 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 2 / 5"));
        Command1.setEnabled(true);
        LblText.setCaption(text(kBig2Forward));
        ImPoint.setVisible(false);
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer2.setEnabled(true);
        play("2.wav");
    } else if (page == QLatin1String("Page 2 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 3 / 5"));
        LblText.setCaption(text(kBig3Forward));
        Timer2.setEnabled(false);
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        Shape.setVisible(true);
        Timer3.setEnabled(true);
        play("3.wav");
    } else if (page == QLatin1String("Page 3 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 4 / 5"));
        LblText.setCaption(text(kBig4Forward));
        Timer3.setEnabled(false);
        Shape.setVisible(false);
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer2.setEnabled(true);
        play("4.wav");
    } else if (page == QLatin1String("Page 4 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 5 / 5"));
        LblText.setCaption(text(kBig5));
        // The galaxies go on drifting apart under "FIN": the story is not over.
        Command2.setEnabled(false);
        play("5.wav");
        lblFin.setVisible(true);
    }
}

void FrmBig::Command1_Click()
{
    const QString page = LblPage.caption();
    if (page == QLatin1String("Page 2 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 1 / 7"));
        LblText.setCaption(futureFirstPage());
        imUni.setVisible(false);
        ImPoint.setVisible(true);
        Command1.setEnabled(false);
        play("1b.wav");
    } else if (page == QLatin1String("Page 3 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 2 / 7"));
        LblText.setCaption(text(kFuture2));
        imUni.setVisible(true);
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        Timer2.setEnabled(false);
        play("2b.wav");
    } else if (page == QLatin1String("Page 4 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 3 / 7"));
        LblText.setCaption(text(kFuture3));
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer2.setEnabled(true);
        ImBalle.setVisible(false);
        ImSol.setVisible(false);
        Timer4.setEnabled(false);
        play("3b.wav");
    } else if (page == QLatin1String("Page 5 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 4 / 7"));
        LblText.setCaption(text(kFuture4));
        ImSol.setVisible(true);
        ImBalle.setVisible(true);
        Timer4.setEnabled(true);
        ImOb.setVisible(false);
        play("4b.wav");
    } else if (page == QLatin1String("Page 6 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 5 / 7"));
        LblText.setCaption(text(kFuture5));
        ImOb.setVisible(true);
        Timer5.setEnabled(false);
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        play("5b.wav");
    } else if (page == QLatin1String("Page 7 / 7")) {
        LblPage.setCaption(QStringLiteral("Page 6 / 7"));
        LblText.setCaption(text(kFuture6Back));
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Timer5.setEnabled(true);
        ImGalac1.setTop(kContractionTop1);
        ImGalac2.setTop(kContractionTop2);
        lblFin.setVisible(false);
        im8.setVisible(false);
        Command2.setEnabled(true);
        play("6b.wav");
    } else if (page == QLatin1String("Page 2 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 1 / 5"));
        LblText.setCaption(bigBangFirstPage());
        Command1.setEnabled(false);
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        Timer2.setEnabled(false);
        ImPoint.setVisible(true);
        play("1.wav");
    } else if (page == QLatin1String("Page 3 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 2 / 5"));
        LblText.setCaption(text(kBig2Back));
        ImGalac1.setVisible(true);
        ImGalac2.setVisible(true);
        Shape.setVisible(false);
        Timer2.setEnabled(true);
        Timer3.setEnabled(false);
        play("2.wav");
    } else if (page == QLatin1String("Page 4 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 3 / 5"));
        LblText.setCaption(text(kBig3Back));
        Timer2.setEnabled(false);
        ImGalac1.setVisible(false);
        ImGalac2.setVisible(false);
        Shape.setVisible(true);
        Timer3.setEnabled(true);
        play("3.wav");
    } else if (page == QLatin1String("Page 5 / 5")) {
        LblPage.setCaption(QStringLiteral("Page 4 / 5"));
        LblText.setCaption(text(kBig4Back));
        Command2.setEnabled(true);
        play("4.wav");
        lblFin.setVisible(false);
    }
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
