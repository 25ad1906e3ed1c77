/*
 * Tests the light-information window, which opens from the main window's menu. Each test starts a
 * fresh fakes::Session and opens the window through openFromTheMenu. It then drives the medium
 * box, the distance box, the velocity field and the hover pictures with simulated mouse and keys.
 * The fake machine records message boxes and sounds, and the tests check these along with captions
 * and which forms are loaded. The helpers pick and retype act as the user does, so the form's own
 * event handlers run rather than direct setters. Expected times go through fakes::shown so they
 * match the system's decimal separator.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "light/FrmInfos.h"
#include "runtime/convert.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Exact prompt expected when a distance is picked before any medium.
const QString kNoMedium =
    QStringLiteral("Vous devez d'abord définir un milieu (Vide, Air, Eau, Verre ou Diamant)");
// Exact prompt expected from the help picture; it is compared whole, so any change in wording must
// be made here too.
const QString kHowTo = QStringLiteral(
    "Commencez par définir un milieu de propagation (Vide, Air...), puis s'inscrit la vitesse de propagation de la "
    "lumière dans le milieu choisi. Choisissez une distance (Terre-Lune...), vous aurez alors le temps écoulé pour "
    "que la lumière ait parcourue la distance choisie dans le milieu choisie.");


// The three distance items, in list order; definitionAsStored checks this order against Combo2's
// list.
const char* const kEarth10 = "10x le tour de la Terre";
const char* const kMoon = "Terre-Lune";
const char* const kSun = "Terre-Soleil";

// Shows Form1 inside drive::run, then chooses its mnuLum item. It requires FrmInfos to be visible
// and Form1 to be unloaded afterwards. It is nodiscard so every caller wraps it in QVERIFY and a
// failed step stops the test.
[[nodiscard]] bool openFromTheMenu()
{
    drive::run([] { Form1::get().Show(); });
    HELPER_VERIFY(form1test::choose(Form1::get().mnuLum));
    HELPER_VERIFY(FrmInfos::get().visibleNow());
    HELPER_VERIFY(!Form1::get().isLoaded());
    return true;
}

// Opens the box's list and clicks the item, as the user picks it.
[[nodiscard]] bool pick(rt::ComboBox& combo, const QString& item)
{
    // qobject_cast yields null when the control's widget is not a QComboBox, which the next check
    // catches.
    auto* cb = qobject_cast<QComboBox*>(combo.widget());
    HELPER_VERIFY(cb);
    // Exact, case-sensitive match. A missing item gives -1, and the failure message names the
    // item.
    const int row = cb->findText(item, Qt::MatchExactly);
    HELPER_VERIFY2(row >= 0, qPrintable(item));
    // The list must really be open, so the click lands on the drawn row rather than being sent to
    // the model.
    cb->showPopup();
    QAbstractItemView* view = cb->view();
    HELPER_VERIFY(view->isVisible());
    // The click goes at the centre of the row's rectangle in the popup's viewport.
    const QPoint at = view->visualRect(cb->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // A closed popup and the box showing the item together prove the click selected it.
    HELPER_VERIFY(!view->isVisible());
    HELPER_COMPARE(combo.text(), item);
    return true;
}

// Replaces a box's text by typing, as the user does in its text field.
void retype(rt::Control& box, const QString& text)
{
    // Keys are sent to the form, so the box needs focus first. Ctrl+A selects the old text and
    // Delete clears it before typing.
    box.setFocus();
    drive::key(box.form(), Qt::Key_A, Qt::ControlModifier);
    drive::key(box.form(), Qt::Key_Delete);
    drive::type(box.form(), text);
}

} // namespace

// Each *_data slot feeds rows to the slot of the same name without the suffix; every test builds
// its own Session.
class InfosTest : public QObject {
    Q_OBJECT
private slots:
    void travelTimes_data();
    void travelTimes();
    void mediumWithoutDistanceFillsOnlyTheVelocity();
    void distanceFirstIsRefusedThenTheMediumFillsBoth();
    void laterChoicesRecompute();
    void typedDistanceCountsOnlyWhenExact();
    void typedVelocity_data();
    void typedVelocity();
    void keyboardPicksAMedium();
    void hoverTwins();
    void okReturnsToAFreshMainWindow_data();
    void okReturnsToAFreshMainWindow();
    void helpShowsTheHowTo();
    void typingAloneRunsNothing();
    void typedTextStaysAsTyped_data();
    void typedTextStaysAsTyped();
    void definitionAsStored();
};

// Every medium over every distance, as picked with the mouse; the velocity
// texts keep their comma on either system, the times follow the system.
void InfosTest::travelTimes_data()
{
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("time");

    // times[] runs in the same order as distances[] below, so times[d] pairs with distances[d].
    struct Row {
        const char* medium;
        const char* velocity;
        const char* times[3];
    };
    const Row rows[] = {
        {"Vide", "299792,458", {"1,33 sec", "1,28 sec", "8,31 min"}},
        {"Air", "299710,636", {"1,33 sec", "1,28 sec", "8,31 min"}},
        {"Eau", "225674,125", {"1,77 sec", "1,7 sec", "11,04 min"}},
        {"Verre", "180547,632", {"2,21 sec", "2,12 sec", "13,8 min"}},
        {"Diamant", "123587,924", {"3,23 sec", "3,11 sec", "20,17 min"}},
    };
    const char* const distances[3] = {kEarth10, kMoon, kSun};
    for (const Row& r : rows) {
        for (int d = 0; d < 3; ++d) {
            // The decimal separator goes into the row name so each system's rows have distinct
            // names, e.g. "Eau, Terre-Lune [,]". Only the time passes through fakes::shown.
            QTest::addRow("%s, %s [%c]", r.medium, distances[d], char(rt::decimalSeparator().unicode()))
                << QString::fromUtf8(r.medium) << QString::fromUtf8(r.velocity) << QString::fromUtf8(distances[d])
                << fakes::shown(r.times[d]);
        }
    }
}

void InfosTest::travelTimes()
{
    QFETCH(QString, medium);
    QFETCH(QString, velocity);
    QFETCH(QString, distance);
    QFETCH(QString, time);
    // Per-test fake machine; message boxes it shows are recorded in messages->shown.
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QVERIFY(pick(f.Combo1, medium));
    // Picking a medium fills the velocity at once, before any distance is chosen.
    QCOMPARE(f.Text1.text(), velocity);
    QVERIFY(pick(f.Combo2, distance));
    // Worked example: Eau with Terre-Lune gives 1,7 sec, i.e. 384400 km / 225674,125 km/s ≈ 1,703,
    // cut to two decimals with the trailing zero dropped.
    QCOMPARE(f.Label5.caption(), time);
    // Valid picks must never raise a message box.
    QVERIFY(s.machine.messages->shown.empty());
    QVERIFY(!s.ended());
}

void InfosTest::mediumWithoutDistanceFillsOnlyTheVelocity()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    // Before any pick the boxes show "Milieu" and "Distance", which are not items of either list.
    QCOMPARE(f.Combo1.text(), QStringLiteral("Milieu"));
    QCOMPARE(f.Combo2.text(), QStringLiteral("Distance"));
    QVERIFY(pick(f.Combo1, QStringLiteral("Eau")));
    QCOMPARE(f.Text1.text(), QStringLiteral("225674,125"));
    QCOMPARE(f.Label5.caption(), QString());
    // Picking the same medium again changes nothing, and the time stays empty.
    QVERIFY(pick(f.Combo1, QStringLiteral("Eau")));
    QCOMPARE(f.Text1.text(), QStringLiteral("225674,125"));
    QCOMPARE(f.Label5.caption(), QString());
    QVERIFY(s.machine.messages->shown.empty());
}

void InfosTest::distanceFirstIsRefusedThenTheMediumFillsBoth()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QVERIFY(pick(f.Combo2, QString::fromUtf8(kMoon)));
    // A single refusal box with buttons 0 and the title "Erreur"; the velocity and time stay
    // empty, but the distance box keeps the pick.
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QCOMPARE(s.machine.messages->shown[0].prompt, kNoMedium);
    QCOMPARE(s.machine.messages->shown[0].buttons, 0);
    QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Erreur"));
    QCOMPARE(f.Label5.caption(), QString());
    QCOMPARE(f.Text1.text(), QString());
    QCOMPARE(f.Combo2.text(), QString::fromUtf8(kMoon));

    // The medium pick then reads the kept distance: 384400 / 180547,632 ≈ 2,129, cut to 2,12 sec.
    // No second box appears, so the count stays 1.
    QVERIFY(pick(f.Combo1, QStringLiteral("Verre")));
    QCOMPARE(f.Text1.text(), QStringLiteral("180547,632"));
    QCOMPARE(f.Label5.caption(), fakes::shown("2,12 sec"));
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
}

void InfosTest::laterChoicesRecompute()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    // A change in either box recomputes the time with the other box's current text.
    QVERIFY(pick(f.Combo1, QStringLiteral("Diamant")));
    QVERIFY(pick(f.Combo2, QString::fromUtf8(kSun)));
    QCOMPARE(f.Label5.caption(), fakes::shown("20,17 min"));
    QVERIFY(pick(f.Combo1, QStringLiteral("Vide")));
    QCOMPARE(f.Label5.caption(), fakes::shown("8,31 min"));
    QVERIFY(pick(f.Combo2, QString::fromUtf8(kEarth10)));
    QCOMPARE(f.Label5.caption(), fakes::shown("1,33 sec"));
}

void InfosTest::typedDistanceCountsOnlyWhenExact()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QVERIFY(pick(f.Combo1, QStringLiteral("Eau")));
    // Not the exact name: the medium changes, the time stays empty.
    retype(f.Combo2, QStringLiteral("terre-lune"));
    QVERIFY(pick(f.Combo1, QStringLiteral("Verre")));
    QCOMPARE(f.Text1.text(), QStringLiteral("180547,632"));
    QCOMPARE(f.Label5.caption(), QString());

    // Typing the exact name counts once a medium is picked afterwards: Eau over Terre-Lune gives
    // 1,7 sec.
    retype(f.Combo2, QString::fromUtf8(kMoon));
    QCOMPARE(f.Combo2.text(), QString::fromUtf8(kMoon));
    QVERIFY(pick(f.Combo1, QStringLiteral("Eau")));
    QCOMPARE(f.Label5.caption(), fakes::shown("1,7 sec"));
    QVERIFY(s.machine.messages->shown.empty());
}

// The velocity box takes typing; the next pick reads what was typed.
void InfosTest::typedVelocity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("distance");   // picked after typing
    QTest::addColumn<QString>("time");
    // From these rows, 10x le tour de la Terre is 400000 km and Terre-Lune is 384400 km. For
    // example, 1000 km/s gives 400 sec and 2 km/s gives 192200 sec.
    const QString earth = QString::fromUtf8(kEarth10);
    const QString moon = QString::fromUtf8(kMoon);
    QTest::newRow("whole") << QStringLiteral("1000") << earth << QStringLiteral("400 sec");
    // Reading stops at the comma, so "1000,9" counts as 1000.
    QTest::newRow("cut at the comma") << QStringLiteral("1000,9") << earth << QStringLiteral("400 sec");
    // A point is read as a decimal point: 400000 / 3000,5 ≈ 133,311, shown as 133,31.
    QTest::newRow("point read whole") << QStringLiteral("3000.5") << earth << fakes::shown("133,31 sec");
    QTest::newRow("fraction of a km/s") << QStringLiteral("2.5") << moon << QStringLiteral("153760 sec");
    QTest::newRow("fraction cut at the comma") << QStringLiteral("2,5") << moon << QStringLiteral("192200 sec");
    QTest::newRow("a tenth of a millionth") << QStringLiteral("0.0000001") << moon << QStringLiteral("3844000000000 sec");
    // 400000 / -299792 ≈ -1,33426, cut downwards to -1,34, while 1,33426 is cut to 1,33.
    QTest::newRow("negative, cut downwards") << QStringLiteral("-299792") << earth << fakes::shown("-1,34 sec");
    // A zero velocity, letters (read as zero) and a value near 1e-321 all leave the time empty.
    QTest::newRow("zero: no time") << QStringLiteral("0") << earth << QString();
    QTest::newRow("letters read as zero") << QStringLiteral("vite") << earth << QString();
    QTest::newRow("too small for any time")
        << QStringLiteral("0.") + QString(320, QLatin1Char('0')) + QStringLiteral("1") << earth << QString();
}

void InfosTest::typedVelocity()
{
    QFETCH(QString, typed);
    QFETCH(QString, distance);
    QFETCH(QString, time);
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QVERIFY(pick(f.Combo1, QStringLiteral("Vide")));
    QVERIFY(pick(f.Combo2, QString::fromUtf8(kEarth10)));
    // Sets a known time first, so the unchanged caption after typing shows that typing alone
    // recomputes nothing.
    QCOMPARE(f.Label5.caption(), fakes::shown("1,33 sec"));
    retype(f.Text1, typed);
    QCOMPARE(f.Text1.text(), typed);
    QCOMPARE(f.Label5.caption(), fakes::shown("1,33 sec"));
    // Only the next distance pick reads the typed velocity.
    QVERIFY(pick(f.Combo2, distance));
    QCOMPARE(f.Label5.caption(), time);
    QVERIFY(s.machine.messages->shown.empty());
    QVERIFY(f.visibleNow());
    QVERIFY(!s.ended());
}

void InfosTest::keyboardPicksAMedium()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    // The medium box has the focus as soon as the window opens.
    QCOMPARE(drive::focused(f), &f.Combo1);
    // Down from the placeholder selects the first item and fills the velocity, just as a mouse
    // pick does; a second Down moves to Air.
    drive::key(f, Qt::Key_Down);
    QCOMPARE(f.Combo1.text(), QStringLiteral("Vide"));
    QCOMPARE(f.Text1.text(), QStringLiteral("299792,458"));
    drive::key(f, Qt::Key_Down);
    QCOMPARE(f.Text1.text(), QStringLiteral("299710,636"));
}

void InfosTest::hoverTwins()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    // As stored: every picture up, each twin behind its picture.
    for (rt::Image* img : {&f.Image2, &f.Image3, &f.Image4, &f.Image5})
        QVERIFY2(img->visible(), qPrintable(img->name()));
    // The first move over the background hides both twins.
    drive::moveAt(f, 2800, 2700);
    QVERIFY(f.Image2.visible() && !f.Image3.visible());
    QVERIFY(f.Image4.visible() && !f.Image5.visible());

    // Hovering a picture shows its twin and hides the picture. The other pair keeps its own state.
    drive::moveOver(f.Image2);
    QVERIFY(f.Image3.visible() && !f.Image2.visible());
    drive::moveOver(f.Image4);
    QVERIFY(f.Image5.visible() && !f.Image4.visible());
    // Both stay highlighted until the pointer crosses the bare background.
    QVERIFY(f.Image3.visible() && !f.Image2.visible());
    // A line counts as background.
    drive::moveAt(f, 1260, 3240);
    QVERIFY(f.Image2.visible() && !f.Image3.visible());
    QVERIFY(f.Image4.visible() && !f.Image5.visible());
    // Labels are not background.
    drive::moveOver(f.Image2);
    drive::moveOver(f.Label3);
    QVERIFY(f.Image3.visible() && !f.Image2.visible());
    drive::moveAt(f, 2800, 2700);
    QVERIFY(f.Image2.visible() && !f.Image3.visible());
}

// The OK spot acts two ways: a left click on the highlighted twin, or any
// button released on the picture itself when the pointer reached it without
// a move (the window came up under a resting pointer).
void InfosTest::okReturnsToAFreshMainWindow_data()
{
    QTest::addColumn<bool>("pointerAlreadyThere");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("returns");
    QTest::newRow("left click on the highlighted twin") << false << int(Qt::LeftButton) << true;
    QTest::newRow("right click on the highlighted twin") << false << int(Qt::RightButton) << false;
    QTest::newRow("left release on the picture") << true << int(Qt::LeftButton) << true;
    QTest::newRow("right release on the picture") << true << int(Qt::RightButton) << true;
}

void InfosTest::okReturnsToAFreshMainWindow()
{
    QFETCH(bool, pointerAlreadyThere);
    QFETCH(int, button);
    QFETCH(bool, returns);
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QVERIFY(pick(f.Combo1, QStringLiteral("Air")));
    QVERIFY(pick(f.Combo2, QString::fromUtf8(kSun)));
    // Resets both pairs, then hovers so Image3 covers the OK spot.
    drive::moveAt(f, 2800, 2700);
    drive::moveOver(f.Image2);
    QVERIFY(f.Image3.visible() && !f.Image2.visible());
    if (pointerAlreadyThere) {
        // Leave by the twin and come back: the window opens under the resting pointer.
        drive::click(f.Image2);
        QVERIFY(!f.isLoaded());
        QVERIFY(form1test::choose(Form1::get().mnuLum));
        QVERIFY(f.Image2.visible());
    }
    // A return must play exactly one sound, counted from this point.
    const int soundsBefore = int(s.machine.sound->played.size());
    // The click goes to the window at Image2's spot, so it reaches whichever of the pair is
    // showing there.
    QTest::mouseClick(f.window(), Qt::MouseButton(button), {}, drive::pointOf(f.Image2));
    // A right click on the twin leaves the window open and Form1 unloaded.
    if (!returns) {
        QVERIFY(f.visibleNow());
        QVERIFY(!Form1::get().isLoaded());
        return;
    }
    QVERIFY(!f.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    QCOMPARE(s.machine.sound->played.size(), soundsBefore + 1);
    QVERIFY(!s.ended());

    // The next opening starts from the stored state.
    QVERIFY(form1test::choose(Form1::get().mnuLum));
    // Placeholders, velocity and time come back as stored, so nothing from the Air/Terre-Soleil
    // picks survives the return.
    QCOMPARE(f.Combo1.text(), QStringLiteral("Milieu"));
    QCOMPARE(f.Combo2.text(), QStringLiteral("Distance"));
    QCOMPARE(f.Text1.text(), QString());
    QCOMPARE(f.Label5.caption(), QString());
}

void InfosTest::helpShowsTheHowTo()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    drive::moveAt(f, 2800, 2700);
    drive::moveOver(f.Image4);
    QVERIFY(f.Image5.visible());
    // Help opens an information box with buttons 0 and the how-to title, and the window stays up.
    drive::click(f.Image5);
    QCOMPARE(s.machine.messages->shown.size(), size_t(1));
    QCOMPARE(s.machine.messages->shown[0].prompt, kHowTo);
    QCOMPARE(s.machine.messages->shown[0].buttons, 0);
    QCOMPARE(s.machine.messages->shown[0].title, QStringLiteral("Marche à suivre"));
    QVERIFY(f.visibleNow());
}

// Typing a list item's name and leaving the box is no pick: nothing runs.
void InfosTest::typingAloneRunsNothing()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    retype(f.Combo2, QStringLiteral("terre-lune"));
    // Moving focus to the velocity field is how the user leaves the box.
    f.Text1.setFocus();
    // No completion or case correction is applied to the typed text.
    QCOMPARE(f.Combo2.text(), QStringLiteral("terre-lune"));
    retype(f.Combo2, QString::fromUtf8(kMoon));
    f.Text1.setFocus();
    // With no medium yet, a pick would have raised the "Erreur" box.
    QCOMPARE(s.machine.messages->shown.size(), size_t(0));
}

// The text fields complete nothing from their lists: what is typed stays as
// typed, also after Enter and after the focus leaves, and runs no procedure.
void InfosTest::typedTextStaysAsTyped_data()
{
    QTest::addColumn<bool>("distanceBox");
    QTest::addColumn<QString>("typed");
    QTest::newRow("distance, start of the first item") << true << QStringLiteral("10");
    QTest::newRow("distance, start of the third item") << true << QStringLiteral("Terre-S");
    QTest::newRow("distance, other case") << true << QStringLiteral("terre");
    QTest::newRow("medium, one letter") << false << QStringLiteral("V");
    QTest::newRow("medium, start of an item") << false << QStringLiteral("Ea");
    QTest::newRow("medium, other case") << false << QStringLiteral("dia");
}

void InfosTest::typedTextStaysAsTyped()
{
    QFETCH(bool, distanceBox);
    QFETCH(QString, typed);
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    rt::ComboBox& box = distanceBox ? f.Combo2 : f.Combo1;
    // The combo's editable field; a missing field would crash here rather than fail a check.
    auto* field = qobject_cast<QComboBox*>(box.widget())->lineEdit();
    retype(box, typed);
    QCOMPARE(field->text(), typed);
    // No selected text means no inline completion was appended after the typed part.
    QVERIFY(!field->hasSelectedText());
    // Enter then a focus change must still neither complete the text nor run a handler, so the
    // velocity and time stay empty.
    drive::key(f, Qt::Key_Return);
    f.Text1.setFocus();
    QCOMPARE(box.text(), typed);
    QCOMPARE(field->text(), typed);
    QCOMPARE(f.Text1.text(), QString());
    QCOMPARE(f.Label5.caption(), QString());
    QVERIFY(s.machine.messages->shown.empty());
    // A medium picked now finds no distance it knows.
    if (distanceBox) {
        // A partial or lowercase distance never matches, so the time stays empty.
        QVERIFY(pick(f.Combo1, QStringLiteral("Eau")));
        QCOMPARE(f.Label5.caption(), QString());
    }
}

void InfosTest::definitionAsStored()
{
    fakes::Session s;
    QVERIFY(openFromTheMenu());
    FrmInfos& f = FrmInfos::get();
    QWidget* w = f.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Informations sur la lumière"));
    // The window shows no close, maximise or minimise button, so the OK picture is the way back.
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Scale size in the form's units; the coordinates used in hoverTwins assume it.
    QCOMPARE(f.scaleWidth(), 6075.0f);
    QCOMPARE(f.scaleHeight(), 3930.0f);
    QCOMPARE(f.Combo1.list(), (QStringList{"Vide", "Air", "Eau", "Verre", "Diamant"}));
    QCOMPARE(f.Combo2.list(), (QStringList{"10x le tour de la Terre", "Terre-Lune", "Terre-Soleil"}));
    QVERIFY(f.Label1.caption().startsWith(QStringLiteral("Dès 1850, le Français (Ouai !!!...) ")));
    QVERIFY(f.Label1.caption().endsWith(
        QStringLiteral(" montra que la vitesse de propagation de la lumière dépend du milieu de propagation.")));
    const struct {
        rt::Image* image;
        QSize size;
    } pictures[] = {{&f.Image1, {202, 167}}, {&f.Image2, {27, 27}}, {&f.Image3, {27, 27}},
                    {&f.Image4, {19, 31}},   {&f.Image5, {19, 31}}};
    for (const auto& p : pictures)
        QCOMPARE(p.image->picture()->image().size(), p.size);
}

QTEST_MAIN(InfosTest)
#include "tst_infos.moc"
