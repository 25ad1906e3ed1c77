/*
 * Qt Test suite for FrmBig, the lecture window that opens over the main window for the Big-Bang or
 * the future lecture. Each test builds a fakes::Session and opens a lecture through the bigtest
 * helpers. It advances timers with explicit tick() calls and drives input with the drive and
 * form1test helpers. It then checks captions, sizes, visibility, and the sound and message-box
 * recorders.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/lectures/tst_big_support.h"
#include "tests/support/fakes.h"

#include <QTest>

using bigtest::Lecture;

namespace {

// The prompt expected when either lecture entry is chosen while the window is already up.
const QString kRefusal = QStringLiteral("Vous devez d'abord quitter la fenêtre");

// The stored place and visibility of every illustration of the window.
struct Stored {
    const char* name;
    float top;
    float height;
    bool visible;
};

// Stored top and height of each illustration, with its expected visibility after a fresh opening.
// Visibility is not checked for the banners ImBig and ImJour, because it depends on which lecture
// was opened.
const Stored kStored[] = {
    {"ImPoint", 2040, 1065, true}, {"imUni", 1440, 2160, false},  {"ImGalac1", 2085, 450, false},
    {"ImGalac2", 2400, 450, false}, {"Shape", 2460, 135, false},  {"ImSol", 3135, 720, false},
    {"ImBalle", 2835, 300, false},  {"ImOb", 1980, 1455, false},  {"im8", 2640, 360, false},
    {"lblFin", 3000, 495, false},   {"ImBig", 0, 600, true},      {"ImJour", 0, 570, true},
};

} // namespace

class BigTest : public QObject {
    Q_OBJECT
private slots:
    void openersSetTheFirstPage_data();
    void openersSetTheFirstPage();
    void unrollShowsTheTextAndSpeaksPageOne_data();
    void unrollShowsTheTextAndSpeaksPageOne();
    void unrollEndsOnTheMarkItself();
    void pagingDuringTheUnrollSilencesPageOne();
    void entriesRefuseWhileTheWindowIsUp();
    void cursorBlinksFromTheLoad();
    void okClosesOnAnyPageAndTheNextOpeningStartsAfresh();
    void okDuringTheUnrollAndByTheKeyboard();
    void aHiddenLoadIsShownByTheEntry();
    void lookOfTheWindow();
};

// The lecture goes in as an int and is cast back with Lecture(...). Each row gives the page label
// and first text that opening must write.
void BigTest::openersSetTheFirstPage_data()
{
    QTest::addColumn<int>("lecture");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("du Big-Bang") << int(Lecture::BigBang) << "Page 1 / 5"
                                 << "Dans cette partie de Lumivex, je vais vous expliquer comment l'univers a "
                                    "débuté sa vie. Pour faire défiler le texte il suffit de cliquer sur les "
                                    "boutons Suivant et Précédent.";
    QTest::newRow("de nos jours") << int(Lecture::Future) << "Page 1 / 7"
                                  << "Dans cette partie de Lumivex, je vais vous expliquer les différentes "
                                     "théories existantes sur le destin de l'univers dans son futur lointain. "
                                     "Cliquez sur Suivant et Précédent pour faire défiler le texte.";
}

void BigTest::openersSetTheFirstPage()
{
    QFETCH(int, lecture);
    QFETCH(QString, page);
    QFETCH(QString, text);
    fakes::Session s;
    bigtest::showMain();
    FrmBig& big = FrmBig::get();
    // The window loads inside the entry, before it is shown, and the entry
    // writes the page only once the window is up.
    int loads = 0;
    std::optional<bool> shownAtLoad;
    // The original Load is captured by value, so the wrapper can record and then call it without
    // calling itself through the replaced big.Load.
    const rt::Proc own = big.Load;
    big.Load = [&, own] {
        ++loads;
        // Must record false: the window loads inside the entry before it is shown.
        shownAtLoad = big.visibleNow();
        own();
    };
    QVERIFY(bigtest::open(Lecture(lecture), false));
    QCOMPARE(loads, 1);
    QCOMPARE(shownAtLoad, std::optional<bool>(false));
    const bool bigBang = Lecture(lecture) == Lecture::BigBang;
    QCOMPARE(big.ImBig.visible(), bigBang);
    QCOMPARE(big.ImJour.visible(), !bigBang);
    QCOMPARE(big.LblPage.caption(), page);
    QCOMPARE(big.LblText.caption(), text);
    QVERIFY(!big.LblText.visible());
    // A fresh opening is rolled up at height 800, Précédent is disabled on page 1, and the focus
    // is on Suivant.
    QCOMPARE(big.height(), 800.0f);
    QVERIFY(!big.Command1.enabled());
    QVERIFY(big.Command2.enabled());
    QCOMPARE(drive::focused(big), &big.Command2);
    QCOMPARE(big.VitBalle, std::int16_t(150));
    // The main window stays up and usable underneath; the entry itself is silent.
    QVERIFY(Form1::get().visibleNow() && Form1::get().enabledNow());
    // Only the opening sound plays at entry; the page sound waits for the unroll to finish.
    QCOMPARE(s.machine.sound->played, QStringList{"Vexlum.wav"});
    QVERIFY(s.machine.messages->shown.empty());
}

void BigTest::unrollShowsTheTextAndSpeaksPageOne_data()
{
    QTest::addColumn<int>("lecture");
    QTest::addColumn<QString>("sound");
    QTest::newRow("du Big-Bang") << int(Lecture::BigBang) << "1.wav";
    QTest::newRow("de nos jours") << int(Lecture::Future) << "1b.wav";
}

void BigTest::unrollShowsTheTextAndSpeaksPageOne()
{
    QFETCH(int, lecture);
    QFETCH(QString, sound);
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture(lecture), false));
    FrmBig& big = FrmBig::get();
    // The top stays put while the window grows downwards.
    const float top = big.top();
    // Each Timer1 tick adds 200. After 23 ticks the height is 800 + 4600 = 5400, still short of
    // the mark, so the text stays hidden and no page sound plays.
    for (int tick = 1; tick <= 23; ++tick) {
        big.Timer1.tick();
        QCOMPARE(big.height(), 800.0f + 200.0f * tick);
        QVERIFY(!big.LblText.visible());
    }
    QCOMPARE(s.machine.sound->played, QStringList{"Vexlum.wav"});
    // The 24th tick reaches 5600. The text shows, Timer1 stops and the page-one sound is recorded.
    big.Timer1.tick();
    QCOMPARE(big.height(), 5600.0f);
    QCOMPARE(big.top(), top);
    QVERIFY(big.LblText.visible());
    QVERIFY(!big.Timer1.running());
    QCOMPARE(s.machine.sound->played, (QStringList{"Vexlum.wav", sound}));
    // The whole client area shows, and the unroll never starts again.
    QVERIFY(big.scaleHeight() >= 5475.0f);
    // An extra tick after the end changes neither the height nor the number of sounds.
    big.Timer1.tick();
    QCOMPARE(big.height(), 5600.0f);
    QCOMPARE(s.machine.sound->played.size(), qsizetype(2));
}

// The unroll ends on a height of 5500 itself, not only past it.
void BigTest::unrollEndsOnTheMarkItself()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang, false));
    FrmBig& big = FrmBig::get();
    // Starting at 900, 22 ticks give 900 + 4400 = 5300. The 23rd tick lands exactly on 5500, which
    // proves the end test includes equality.
    drive::run([&] { big.setHeight(900); });
    for (int tick = 1; tick <= 22; ++tick)
        big.Timer1.tick();
    QCOMPARE(big.height(), 5300.0f);
    QVERIFY(!big.LblText.visible());
    big.Timer1.tick();
    QCOMPARE(big.height(), 5500.0f);
    QVERIFY(big.LblText.visible());
    QVERIFY(!big.Timer1.running());
    QCOMPARE(s.machine.sound->played.last(), QStringLiteral("1.wav"));
}

void BigTest::pagingDuringTheUnrollSilencesPageOne()
{
    for (Lecture l : {Lecture::BigBang, Lecture::Future}) {
        fakes::Session s;
        QVERIFY(bigtest::open(l, false));
        FrmBig& big = FrmBig::get();
        // Ten ticks bring the height to 2800, partway through the unroll.
        for (int i = 0; i < 10; ++i)
            big.Timer1.tick();
        // "Suivant" has the focus although it is still below the visible strip.
        drive::key(big, Qt::Key_Space);
        const QString page2 = l == Lecture::BigBang ? QStringLiteral("Page 2 / 5") : QStringLiteral("Page 2 / 7");
        const QString sound2 = l == Lecture::BigBang ? QStringLiteral("2.wav") : QStringLiteral("2b.wav");
        QCOMPARE(big.LblPage.caption(), page2);
        QVERIFY(!big.LblText.visible());
        const QString text2 = big.LblText.caption();
        bigtest::unroll();
        QVERIFY(big.LblText.visible());
        QCOMPARE(big.LblText.caption(), text2);
        QCOMPARE(s.machine.sound->played, (QStringList{"Vexlum.wav", sound2}));
    }
}

void BigTest::entriesRefuseWhileTheWindowIsUp()
{
    // Either entry, over either lecture, while it unrolls or on a later page.
    for (Lecture shown : {Lecture::BigBang, Lecture::Future}) {
        for (Lecture asked : {Lecture::BigBang, Lecture::Future}) {
            // -1 opens mid-unroll with Timer1 still running. 0 opens unrolled on page 1. 3 opens
            // unrolled and then moves three pages on. The last check expects Timer1 to be running
            // only for -1.
            for (int pagesOn : {-1, 0, 3}) {
                fakes::Session s;
                QVERIFY(bigtest::open(shown, pagesOn >= 0));
                FrmBig& big = FrmBig::get();
                if (pagesOn > 0)
                    bigtest::next(pagesOn);
                const QString page = big.LblPage.caption();
                const QString text = big.LblText.caption();
                const float height = big.height();
                const QStringList played = s.machine.sound->played;
                // Snapshot of the animation timers' state, to be compared after the refused entry.
                bool running[4];
                const rt::Timer* timers[4] = {&big.Timer2, &big.Timer3, &big.Timer4, &big.Timer5};
                for (int i = 0; i < 4; ++i)
                    running[i] = timers[i]->running();
                QWidget* const window = big.window();

                QVERIFY(form1test::choose(bigtest::entryOf(asked)));
                QCOMPARE(s.machine.messages->shown.size(), size_t(1));
                QCOMPARE(s.machine.messages->shown[0].prompt, kRefusal);
                QCOMPARE(s.machine.messages->shown[0].buttons, 16);
                QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Attention"));
                // Nothing of the lecture on screen changed.
                QCOMPARE(big.window(), window);
                QCOMPARE(big.LblPage.caption(), page);
                QCOMPARE(big.LblText.caption(), text);
                QCOMPARE(big.height(), height);
                QCOMPARE(big.ImBig.visible(), shown == Lecture::BigBang);
                QCOMPARE(big.ImJour.visible(), shown == Lecture::Future);
                QCOMPARE(s.machine.sound->played, played);
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(timers[i]->running(), running[i]);
                QCOMPARE(big.Timer1.running(), pagesOn < 0);
            }
        }
    }
}

void BigTest::cursorBlinksFromTheLoad()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::Future, false));
    FrmBig& big = FrmBig::get();
    // The cursor shape starts visible, and each Tim tick toggles it, so it is hidden after odd
    // ticks.
    QCOMPARE(big.Tim.interval(), 200);
    QVERIFY(big.Shape3.visible());
    // On and off at every tick, while rolled up, unrolled and on any page.
    for (int tick = 1; tick <= 6; ++tick) {
        big.Tim.tick();
        QCOMPARE(big.Shape3.visible(), tick % 2 == 0);
    }
    bigtest::unroll();
    bigtest::next(3);
    // After six ticks it was visible; unrolling and paging leave the blink going, so the next two
    // ticks hide it and then show it.
    big.Tim.tick();
    QVERIFY(!big.Shape3.visible());
    big.Tim.tick();
    QVERIFY(big.Shape3.visible());
}

void BigTest::okClosesOnAnyPageAndTheNextOpeningStartsAfresh()
{
    // Up to 6 pages on reaches the last page of the seven-page future lecture.
    for (int pagesOn : {0, 2, 3, 4, 6}) {
        for (Lecture reopened : {Lecture::BigBang, Lecture::Future}) {
            fakes::Session s;
            QVERIFY(bigtest::open(Lecture::Future));
            FrmBig& big = FrmBig::get();
            bigtest::next(pagesOn);
            // Seven ticks of the animation timers move things away from their stored state, so
            // that the reset on reopening is observable.
            for (int i = 0; i < 7; ++i) {
                big.Timer2.tick();
                big.Timer4.tick();
                big.Timer5.tick();
            }
            // PosBalle must survive closing and reopening, while VitBalle is reset to 150.
            const std::int32_t ball = big.PosBalle;
            // Command3 unloads the window and plays 45.wav. The main window stays usable and the
            // session does not end.
            drive::click(big.Command3);
            QVERIFY(!big.isLoaded());
            QCOMPARE(s.machine.sound->played.last(), QStringLiteral("45.wav"));
            QVERIFY(Form1::get().visibleNow() && Form1::get().enabledNow());
            QVERIFY(!s.ended());

            QVERIFY(bigtest::open(reopened, false));
            QVERIFY(s.machine.messages->shown.empty());
            QCOMPARE(big.height(), 800.0f);
            // Every illustration must be back at its stored top and height, and hidden or shown as
            // stored.
            for (const Stored& c : kStored) {
                rt::Control* ctl = big.control(QString::fromLatin1(c.name));
                QVERIFY2(ctl, c.name);
                QCOMPARE(ctl->top(), c.top);
                QCOMPARE(ctl->height(), c.height);
                const bool banner = QByteArray(c.name) == "ImBig" || QByteArray(c.name) == "ImJour";
                if (!banner)
                    QVERIFY2(ctl->visible() == c.visible, c.name);
            }
            for (rt::Timer* t : {&big.Timer2, &big.Timer3, &big.Timer4, &big.Timer5})
                QVERIFY(!t->running());
            QVERIFY(big.Timer1.running());
            QVERIFY(!big.Command1.enabled());
            QVERIFY(big.Command2.enabled());
            QCOMPARE(big.VitBalle, std::int16_t(150));
            QCOMPARE(big.PosBalle, ball);
        }
    }
}

void BigTest::okDuringTheUnrollAndByTheKeyboard()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang, false));
    FrmBig& big = FrmBig::get();
    for (int i = 0; i < 5; ++i)
        big.Timer1.tick();
    // Alt+O reaches the OK button by its access key after five unroll ticks, unloading before any
    // page sound.
    drive::key(big, Qt::Key_O, Qt::AltModifier);
    QVERIFY(!big.isLoaded());
    QCOMPARE(s.machine.sound->played, (QStringList{"Vexlum.wav", "45.wav"}));
    QVERIFY(!s.ended());
    // Reopening with the other lecture unrolls to its own page-one sound, so nothing of the closed
    // lecture carries over.
    QVERIFY(bigtest::open(Lecture::Future, false));
    QCOMPARE(big.height(), 800.0f);
    bigtest::unroll();
    QCOMPARE(s.machine.sound->played.last(), QStringLiteral("1b.wav"));
}

void BigTest::aHiddenLoadIsShownByTheEntry()
{
    fakes::Session s;
    bigtest::showMain();
    FrmBig& big = FrmBig::get();
    // Reading a property inside drive::run loads the form without showing it, as the next check
    // asserts.
    drive::run([&] { (void)big.caption(); });
    QVERIFY(big.isLoaded() && !big.visibleNow());
    // The entry shows the hidden, loaded window instead of refusing, so no message box appears.
    QVERIFY(bigtest::open(Lecture::BigBang));
    QVERIFY(s.machine.messages->shown.empty());
    QCOMPARE(big.LblPage.caption(), QStringLiteral("Page 1 / 5"));
    QCOMPARE(s.machine.sound->played.last(), QStringLiteral("1.wav"));
}

void BigTest::lookOfTheWindow()
{
    fakes::Session s;
    QVERIFY(bigtest::open(Lecture::BigBang));
    FrmBig& big = FrmBig::get();
    QWidget* w = big.window();
    // No title bar, no taskbar button.
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(big.scaleWidth(), 5865.0f);
    QCOMPARE(big.Command1.toolTip(), QStringLiteral("Précédent"));
    QCOMPARE(big.Command2.toolTip(), QStringLiteral("Suivant"));
    QCOMPARE(big.Command3.toolTip(), QStringLiteral("Retour"));
    QCOMPARE(big.Label1.caption(), QStringLiteral("Ready"));
    QCOMPARE(big.lblFin.caption(), QStringLiteral("FIN"));
    // Every picture of the window is drawn at the size of its control.
    for (rt::Control* c : big.controls()) {
        auto* image = dynamic_cast<rt::Image*>(c);
        if (!image)
            continue;
        const rt::Picture pic = image->picture();
        QVERIFY2(pic && !pic->image().isNull(), qPrintable(c->name()));
        const QImage& img = pic->image();
        // Stored sizes are 15 units per image pixel; for example, a 40-pixel-wide image needs a
        // stored width of 600.
        QCOMPARE(img.width() * 15, int(c->stored().width));
        QCOMPARE(img.height() * 15, int(c->stored().height));
    }
}

// BigTest is declared in this file with Q_OBJECT, so the moc output included after QTEST_MAIN
// supplies its meta-object code.
QTEST_MAIN(BigTest)
#include "tst_big.moc"
