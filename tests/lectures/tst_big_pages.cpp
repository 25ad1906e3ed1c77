/*
 * Checks every page of both lectures against a table row giving its caption, shown illustrations,
 * running timer, enabled page buttons, last sound and text. checkPage compares the live FrmBig
 * with one row, taking the back text when the page is reached with Previous. The named helper and
 * the kIllustrations and kTimers lists make every illustration or timer that a row omits count as
 * hidden or stopped. The tests walk each lecture forward and back twice and count sounds. They
 * also check that clicks do nothing while the caption matches no row, and that the buttons at the
 * ends of a lecture do nothing.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/lectures/tst_big_support.h"
#include "tests/support/checks.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <vector>

using bigtest::Lecture;

namespace {

// What a page shows once it is reached, whichever way. Where a page has two
// texts, "Suivant" writes the first and "Précédent" the second.
struct Page {
    const char* caption;
    // Names are matched by content, and any entry of kIllustrations missing here must be hidden.
    std::vector<const char*> shown;   // illustrations; every other one is hidden
    // Every timer in kTimers other than this one must be stopped.
    const char* timer;                 // the one animation running, or nullptr
    bool previous, next;               // the page buttons enabled
    // Must be the last entry played once the page is reached.
    const char* sound;
    const char* forward;
    const char* back;                  // nullptr: the same text both ways
};

// Only controls listed here have their visibility checked, so an illustration added to the window
// but not here goes unchecked.
const char* const kIllustrations[] = {"ImPoint", "imUni", "ImGalac1", "ImGalac2", "Shape",
                                      "ImSol",   "ImBalle", "ImOb",   "im8",      "lblFin"};
// checkPage casts these controls to rt::Timer, so only timers belong here.
const char* const kTimers[] = {"Timer2", "Timer3", "Timer4", "Timer5"};

// Row i is page i+1; the walking tests rely on this order.
const std::vector<Page> kBigBang = {
    {"Page 1 / 5", {"ImPoint"}, nullptr, false, true, "1.wav",
     "Dans cette partie de Lumivex, je vais vous expliquer comment l'univers a débuté sa vie. Pour faire défiler le "
     "texte il suffit de cliquer sur les boutons Suivant et Précédent.",
     nullptr},
    {"Page 2 / 5", {"ImGalac1", "ImGalac2"}, "Timer2", true, true, "2.wav",
     "Nous savons que notre univers est agé de 15 miliards d'années environ, et en observant les galaxies les plus "
     "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
     "appelé expansion.",
     "Nous savons que notre univers est agée de 15 miliards d'années environ, et en observant les galaxies les plus "
     "lointaines, on se rend compte qu'elle s'éloignent les unes des autres à toute vitesse. Ce phénomène est "
     "appelé expansion."},
    {"Page 3 / 5", {"Shape"}, "Timer3", true, true, "3.wav",
     "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
     "rapprocher, puis se concentrer en un point, suivi d'une énorme explosion appelée big-bang.",
     "Si l'univers est en expansion aujourd'hui, et si l'on remonte le temps, on verrait les galaxies se "
     "rapprocher, puis se concentrer en un point, suivit d'une énorme explosion appelée big-bang."},
    {"Page 4 / 5", {"ImGalac1", "ImGalac2"}, "Timer2", true, true, "4.wav",
     "Tout l'univers était concentré en un seul point, où régnait une température et une énergie infinies; c'est à "
     "cause de cette énorme concentration que le big-bang a eu lieu, qui propulsa toutes les particules de "
     "l'univers.",
     "Tout l'univers était concentré en un seul point, où y régnait une température et une énergie infinie, c'est "
     "à cause de cette énorme concentration que le big-bang à eu lieu, qui propulsa toutes les particules de "
     "l'univers."},
    {"Page 5 / 5", {"ImGalac1", "ImGalac2", "lblFin"}, "Timer2", true, false, "5.wav",
     "Aujourd'hui encore, l'univers est en expansion, et il continuera sa route encore très longtemps.", nullptr},
};

// Pages 1, 2, 5 and 7 run no timer.
const std::vector<Page> kFuture = {
    {"Page 1 / 7", {"ImPoint"}, nullptr, false, true, "1b.wav",
     "Dans cette partie de Lumivex, je vais vous expliquer les différentes théories existantes sur le destin de "
     "l'univers dans son futur lointain. Cliquez sur Suivant et Précédent pour faire défiler le texte.",
     nullptr},
    {"Page 2 / 7", {"imUni"}, nullptr, true, true, "2b.wav",
     "Il existe deux grandes théories sur le destin de l'univers. Les deux destins possibles de l'univers "
     "différent selon que l'univers est ouvert ou clos.",
     nullptr},
    {"Page 3 / 7", {"ImGalac1", "ImGalac2"}, "Timer2", true, true, "3b.wav",
     "Si l'univers est ouvert, les galaxies continueront leur expansion pendant encore des milliards et des "
     "milliards d'années, jusqu'à ce que les galaxies s'éteignent et meurent.",
     nullptr},
    {"Page 4 / 7", {"ImSol", "ImBalle"}, "Timer4", true, true, "4b.wav",
     "Par contre, si l'univers est clos, il continuera son expansion, puis par la force de gravité "
     "(proportionnelle à la masse), les galaxies s'arrêteront et feront demi-tour, un peu à la manière d'un ballon "
     "que l'on envoie en l'air et qui retombe au sol.",
     nullptr},
    {"Page 5 / 7", {"ImOb"}, nullptr, true, true, "5b.wav",
     "Cependant, cette théorie n'est validée que par l'existence de matières obscures, elles seules capables, par "
     "leur masse énorme, de générer la gravité nécessaire au rapprochement des galaxies.",
     nullptr},
    {"Page 6 / 7", {"ImGalac1", "ImGalac2"}, "Timer5", true, true, "6b.wav",
     "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler un seul "
     "point. Cette contraction est appelée Big-Crunch.",
     "Si l'univers est clos, les galaxies se trouveront attirées par leur gravité, jusqu'à se rassembler en un "
     "seul point. Cette contraction est appelée Big-Crunch."},
    {"Page 7 / 7", {"im8", "lblFin"}, nullptr, true, false, "7b.wav",
     "Cette contraction pourrait causer un autre big-bang qui pourrait être suivi par un autre Big-Crunch.", nullptr},
};

// Compares by content through QByteArray, so equal strings at different addresses match; an empty
// list matches nothing.
bool named(const std::vector<const char*>& list, const char* name)
{
    for (const char* n : list)
        if (QByteArray(n) == name)
            return true;
    return false;
}

enum class Way { Forward, Back };

// Returns true only when every check passes; [[nodiscard]] makes callers wrap it in QVERIFY.
[[nodiscard]] bool checkPage(const Page& page, Way way, Lecture lecture, const fakes::Session& s)
{
    FrmBig& big = FrmBig::get();
    // Names the failing page and direction, for example "Page 3 / 5 (back)".
    const QByteArray where = QByteArray(page.caption) + (way == Way::Forward ? " (forward)" : " (back)");
    HELPER_COMPARE(big.LblPage.caption(), QString::fromUtf8(page.caption));
    // The back text is used only when arriving backward and the row has one.
    const char* text = way == Way::Back && page.back ? page.back : page.forward;
    HELPER_VERIFY2(big.LblText.caption() == QString::fromUtf8(text), where);
    for (const char* name : kIllustrations)
        HELPER_VERIFY2(big.control(QString::fromLatin1(name))->visible() == named(page.shown, name),
                       where + " " + name);
    for (const char* name : kTimers) {
        // The null check comes first, so a page with no timer expects all four to be stopped.
        const bool running = page.timer && QByteArray(page.timer) == name;
        HELPER_VERIFY2(static_cast<rt::Timer*>(big.control(QString::fromLatin1(name)))->running() == running,
                       where + " " + name);
    }
    HELPER_VERIFY2(big.Command1.enabled() == page.previous, where);
    HELPER_VERIFY2(big.Command2.enabled() == page.next, where);
    // ImBig and ImJour tell which lecture is open; exactly one of them is visible.
    HELPER_VERIFY2(big.ImBig.visible() == (lecture == Lecture::BigBang), where);
    HELPER_VERIFY2(big.ImJour.visible() == (lecture == Lecture::Future), where);
    // played is never empty here, since opening already plays a sound before page 1's.
    HELPER_VERIFY2(s.machine.sound->played.last() == QString::fromLatin1(page.sound), where);
    return true;
}

} // namespace

class BigPagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageLooksAsItsRowSays();
    void oneClickMovesOnePageWithItsOwnSound();
    void aCaptionNoRowKnowsChangesNothing();
    void disabledEndsOfTheLectureIgnoreClicks();
};

// Forward to the end, back to page 1 and forward again: each page looks the
// same whichever way it is reached, but for the copy of its text.
void BigPagesTest::everyPageLooksAsItsRowSays()
{
    for (Lecture lecture : {Lecture::BigBang, Lecture::Future}) {
        const std::vector<Page>& pages = lecture == Lecture::BigBang ? kBigBang : kFuture;
        fakes::Session s;
        QVERIFY(bigtest::open(lecture));
        // Page 1 is reached only by opening, so it is checked with its forward text.
        QVERIFY(checkPage(pages[0], Way::Forward, lecture, s));
        // The sound count after both rounds is the opening sound plus page 1's, then one per move:
        // 2+4·(n-1), which is 18 for the five Big Bang pages.
        for (int round = 0; round < 2; ++round) {
            for (size_t i = 1; i < pages.size(); ++i) {
                bigtest::next();
                QVERIFY(checkPage(pages[i], Way::Forward, lecture, s));
            }
            // Starts at size-2, so with five pages it visits indices 3, 2, 1, 0.
            for (size_t i = pages.size() - 1; i-- > 0;) {
                bigtest::previous();
                QVERIFY(checkPage(pages[i], Way::Back, lecture, s));
            }
        }
        // Two full rounds: one sound per page change, none left out, none extra.
        QCOMPARE(s.machine.sound->played.size(), qsizetype(2 + 4 * (pages.size() - 1)));
        // No message box may appear during the whole walk.
        QVERIFY(s.machine.messages->shown.empty());
    }
}

void BigPagesTest::oneClickMovesOnePageWithItsOwnSound()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future));
    bigtest::next(2);
    QCOMPARE(FrmBig::get().LblPage.caption(), QStringLiteral("Page 3 / 7"));
    // Opening plays Vexlum.wav and then 1b.wav, and each click adds one sound.
    QCOMPARE(s.machine.sound->played, (QStringList{"Vexlum.wav", "1b.wav", "2b.wav", "3b.wav"}));
    bigtest::previous();
    QCOMPARE(FrmBig::get().LblPage.caption(), QStringLiteral("Page 2 / 7"));
    // Going back replays the sound of the page reached.
    QCOMPARE(s.machine.sound->played.last(), QStringLiteral("2b.wav"));
}

void BigPagesTest::aCaptionNoRowKnowsChangesNothing()
{
    // Close to a real caption, but not equal: case, blanks, the stored one.
    for (const char* odd : {"Page 0 / 0", "page 2 / 5", "Page 2/5", "Page 3 / 7 ", "Page 8 / 7"}) {
        fakes::Session s;
        QVERIFY(bigtest::open(Lecture::BigBang));
        FrmBig& big = FrmBig::get();
        bigtest::next();
        // Page 2 is changed only in its caption; its timer, illustrations and buttons stay as they
        // are.
        drive::run([&] { big.LblPage.setCaption(QString::fromLatin1(odd)); });
        const QString text = big.LblText.caption();
        const QStringList played = s.machine.sound->played;
        // Both buttons are tried in turn on the same odd caption, so the second starts from the
        // state the first left.
        for (rt::CommandButton* button : {&big.Command1, &big.Command2}) {
            drive::click(*button);
            QCOMPARE(big.LblPage.caption(), QString::fromLatin1(odd));
            QCOMPARE(big.LblText.caption(), text);
            QCOMPARE(s.machine.sound->played, played);
            QVERIFY(big.ImGalac1.visible() && big.ImGalac2.visible() && !big.ImPoint.visible());
            QVERIFY(big.Timer2.running());
            QVERIFY(big.Command1.enabled() && big.Command2.enabled());
        }
    }
}

void BigPagesTest::disabledEndsOfTheLectureIgnoreClicks()
{
    for (Lecture lecture : {Lecture::BigBang, Lecture::Future}) {
        fakes::Session s;
        QVERIFY(bigtest::open(lecture));
        FrmBig& big = FrmBig::get();
        const QString first = big.LblPage.caption();
        // Command1 is disabled on page 1, so the click must not move.
        bigtest::previous();
        QCOMPARE(big.LblPage.caption(), first);
        // Four or six clicks reach the last of the five or seven pages.
        bigtest::next(lecture == Lecture::BigBang ? 4 : 6);
        const QString last = big.LblPage.caption();
        const qsizetype sounds = s.machine.sound->played.size();
        bigtest::next();
        QCOMPARE(big.LblPage.caption(), last);
        // No sound may be added by the refused click.
        QCOMPARE(s.machine.sound->played.size(), sounds);
    }
}

QTEST_MAIN(BigPagesTest)
#include "tst_big_pages.moc"
