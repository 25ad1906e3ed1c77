/*
 * Keeps every page of both lectures in two constant tables, each wrapped in a Lecture span, and
 * works out which neighbouring page a page button reaches. turnFrom scans both tables for the page
 * whose caption equals the label and returns a Turn that names the lecture and the two page
 * indices. The lecture window then applies that Turn. Page::text picks the forward or the back
 * text of the reached page. Every caption in both tables is distinct, because the " / 5" and " /
 * 7" suffixes keep pages of the same number apart.
 */
#include "lectures/lecture_pages.h"

namespace lectures {

namespace {

// The 5-page lecture. Where a page has two texts, the one written on the way
// forward differs a little from the one written on the way back.
constexpr const char* kBig1 =
    "Dans cette partie de Lumivex, je vais vous expliquer comment l'univers a débuté sa vie. Pour faire défiler le "
    "texte il suffit de cliquer sur les boutons Suivant et Précédent.";
constexpr const char* kBig2Forward =
    "Nous savons que notre univers est agé de 15 miliards d'années environ, et en observant les galaxies les plus "
    "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
    "appelé expansion.";
// Written only when page 2 is reached by "Précédent", which means coming from page 3. Arriving
// from page 1 writes kBig2Forward.
constexpr const char* kBig2Back =
    "Nous savons que notre univers est agée de 15 miliards d'années environ, et en observant les galaxies les plus "
    "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
    "appelé expansion.";
constexpr const char* kBig3Forward =
    "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
    "rapprocher, puis se concentrer en un point, suivi d'une énorme explosion appelée big-bang.";
constexpr const char* kBig3Back =
    "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
    "rapprocher, puis se concentrer en un point, suivit d'une énorme explosion appelée big-bang.";
constexpr const char* kBig4Forward =
    "Tout l'univers était concentré en un seul point, où régnait une température et une énergie infinies; c'est "
    "à cause de cette énorme concentration que le big-bang a eu lieu, qui propulsa toutes les particules de "
    "l'univers.";
constexpr const char* kBig4Back =
    "Tout l'univers était concentré en un seul point, où y régnait une température et une énergie infinie, c'est "
    "à cause de cette énorme concentration que le big-bang à eu lieu, qui propulsa toutes les particules de "
    "l'univers.";
constexpr const char* kBig5 =
    "Aujourd'hui encore, l'univers est en expansion, et il continuera sa route encore très longtemps.";

// The 7-page lecture.
constexpr const char* kFuture1 =
    "Dans cette partie de Lumivex, je vais vous expliquer les différentes théories existantes sur le destin de "
    "l'univers dans son futur lointain. Cliquez sur Suivant et Précédent pour faire défiler le texte.";
constexpr const char* kFuture2 =
    "Il existe deux grandes théories sur le destin de l'univers. Les deux destins possibles de l'univers "
    "différent selon que l'univers est ouvert ou clos.";
constexpr const char* kFuture3 =
    "Si l'univers est ouvert, les galaxies continueront leur expansion pendant encore des milliards et des "
    "milliards d'années, jusqu'à ce que les galaxies s'éteignent et meurent.";
// The bouncing ball that Timer4 animates on page 4 illustrates this text.
constexpr const char* kFuture4 =
    "Par contre, si l'univers est clos, il continuera son expansion, puis par la force de gravité "
    "(proportionnelle à la masse), les galaxies s'arrêteront et feront demi-tour, un peu à la manière d'un "
    "ballon que l'on envoie en l'air et qui retombe au sol.";
constexpr const char* kFuture5 =
    "Cependant, cette théorie n'est validée que par l'existence de matières obscures, elles seules capables, par "
    "leur masse énorme, de générer la gravité nécessaire au rapprochement des galaxies.";
constexpr const char* kFuture6Forward =
    "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler un seul "
    "point. Cette contraction est appelée Big-Crunch.";
constexpr const char* kFuture6Back =
    "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler en un "
    "seul point. Cette contraction est appelée Big-Crunch.";
constexpr const char* kFuture7 =
    "Cette contraction pourrait causer un autre big-bang qui pourrait être suivi par un autre Big-Crunch.";

// The two tables in the same columns: caption, text on the way forward,
// text on the way back, illustrations shown, animation running, sound, and
// the illustrations that change only after the sound.
constexpr Page kBigBangPages[] = {
    {"Page 1 / 5", kBig1,           nullptr,      kImPoint,           Animation::None,        "1.wav"},
    {"Page 2 / 5", kBig2Forward,    kBig2Back,    kGalaxies,          Animation::Expansion,   "2.wav"},
    {"Page 3 / 5", kBig3Forward,    kBig3Back,    kShape,             Animation::Flash,       "3.wav"},
    {"Page 4 / 5", kBig4Forward,    kBig4Back,    kGalaxies,          Animation::Expansion,   "4.wav"},
    // The galaxies go on drifting apart under "FIN": the story is not over.
    {"Page 5 / 5", kBig5,           nullptr,      kGalaxies | kLblFin, Animation::Expansion,  "5.wav", kLblFin},
};

// No page of this table sets afterSound, so every illustration here changes before the page's
// sound starts.
constexpr Page kFuturePages[] = {
    {"Page 1 / 7", kFuture1,        nullptr,      kImPoint,           Animation::None,        "1b.wav"},
    {"Page 2 / 7", kFuture2,        nullptr,      kImUni,             Animation::None,        "2b.wav"},
    {"Page 3 / 7", kFuture3,        nullptr,      kGalaxies,          Animation::Expansion,   "3b.wav"},
    {"Page 4 / 7", kFuture4,        nullptr,      kImSol | kImBalle,  Animation::Ball,        "4b.wav"},
    {"Page 5 / 7", kFuture5,        nullptr,      kImOb,              Animation::None,        "5b.wav"},
    {"Page 6 / 7", kFuture6Forward, kFuture6Back, kGalaxies,          Animation::Contraction, "6b.wav"},
    {"Page 7 / 7", kFuture7,        nullptr,      kIm8 | kLblFin,     Animation::None,        "7b.wav"},
};

} // namespace

// The span takes its size from the array, so pages.size() is 5 here and 7 for kFuture. The Turn
// tests for the first and last page depend on those sizes.
constexpr Lecture kBigBang{kBigBangPages};
constexpr Lecture kFuture{kFuturePages};

// The back text is used only when both conditions hold. For example, page 1 reached by "Précédent"
// has back == nullptr, so its forward text is written. The accented texts are read as UTF-8, while
// the ASCII captions are compared elsewhere as Latin-1.
QString Page::text(bool reachedBack) const { return QString::fromUtf8(reachedBack && back ? back : forward); }

// Trace: caption "Page 3 / 7" with Way::Back finds no match in kBigBang, then matches kFuture at i
// = 2. Since i > 0, it returns Turn{&kFuture, 2, 1, Back}.
std::optional<Turn> turnFrom(const QString& caption, Way way)
{
    for (const Lecture* lecture : {&kBigBang, &kFuture}) {
        const std::size_t count = lecture->pages.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (caption != QLatin1String(lecture->pages[i].caption))
                continue;
            // Example: on "Page 5 / 5", i = 4 and count = 5, so 4 + 1 < 5 fails. "Suivant" on the
            // last page therefore does nothing.
            if (way == Way::Forward && i + 1 < count)
                return Turn{lecture, i, i + 1, way};
            if (way == Way::Back && i > 0)
                return Turn{lecture, i, i - 1, way};
            // A matching caption with no neighbour in that direction ends the search here, so the
            // other table is never scanned.
            return std::nullopt;
        }
    }
    // Reached when no caption matches at all, such as the label's initial "Page 0 / 0" or any text
    // the main window's entries did not write.
    return std::nullopt;
}

} // namespace lectures
