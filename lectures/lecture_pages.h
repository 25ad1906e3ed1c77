#pragma once
// The pages of both lectures as one table: what each page shows once it is
// reached, whichever way. The lecture window keeps no page number; a page
// button finds the page its label names here and turns to the neighbour.
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

namespace lectures {

// The illustrations beside the monitor, one bit each, named after the lecture
// window's controls. A page shows the ones it names and hides the others.
enum Illustration : unsigned {
    kImPoint = 1u << 0,
    kImUni = 1u << 1,
    kImGalac1 = 1u << 2,
    kImGalac2 = 1u << 3,
    kShape = 1u << 4,
    kImSol = 1u << 5,
    kImBalle = 1u << 6,
    kImOb = 1u << 7,
    kIm8 = 1u << 8,
    kLblFin = 1u << 9,
};
inline constexpr unsigned kGalaxies = kImGalac1 | kImGalac2;

// The animation a page runs, each by its own timer of the lecture window.
enum class Animation {
    None,
    Expansion,     // Timer2: the galaxies drift apart
    Flash,         // Timer3: the big-bang flash swells
    Ball,          // Timer4: the ball is thrown up and falls back
    Contraction,   // Timer5: the galaxies fall together; they start from the edges on every arrival
};

struct Page {
    const char* caption;   // the page label, the whole state of the lecture
    const char* forward;   // the text "Suivant" writes on arrival
    const char* back;      // the text "Précédent" writes, where it differs (nullptr: the same)
    unsigned shown;        // illustrations
    Animation animation;
    const char* sound;
    // Illustrations that appear or go only once the sound of the page change
    // has started, on the way in and on the way out.
    unsigned afterSound = 0;

    QString text(bool reachedBack) const;
};

struct Lecture {
    std::span<const Page> pages;
    const Page& first() const { return pages.front(); }
};

// The 5-page lecture, from the Big Bang to the present, and the 7-page one,
// from the present to the far future.
extern const Lecture kBigBang;
extern const Lecture kFuture;

enum class Way { Forward, Back };

// One click of a page button: the page it leaves and the one it reaches.
struct Turn {
    const Lecture* lecture;
    std::size_t fromIndex;
    std::size_t toIndex;
    Way way;

    const Page& from() const { return lecture->pages[fromIndex]; }
    const Page& to() const { return lecture->pages[toIndex]; }
    // "Précédent" works on every page but the first, "Suivant" on every page but the last.
    bool opensTheWayBack() const { return fromIndex == 0; }
    bool closesTheWayBack() const { return toIndex == 0; }
    bool opensTheWayOn() const { return fromIndex + 1 == lecture->pages.size(); }
    bool closesTheWayOn() const { return toIndex + 1 == lecture->pages.size(); }
};

// The turn a button going `way` makes from the page whose caption equals
// `caption` exactly; none when no page has that caption or it has no
// neighbour that way.
std::optional<Turn> turnFrom(const QString& caption, Way way);

} // namespace lectures
