/*
 * Tests the eclipse preview window: a list of 113 towns where choosing one puts into the frame
 * Image1 the picture of one of ten source images, i42 to i51, kept below the client area. The
 * expected town-to-picture grouping in kGroups is checked against the list, the window's own
 * towns() table, mouse clicks, arrow keys and the pixels actually drawn. The preview is opened
 * either from a main-window menu entry or through the path map's Image4, and the tests follow what
 * closing it by Retour or by the desktop does to the path map, to the main window and, when it is
 * the last window, to the program. Each test starts its own fakes::Session before opening
 * anything.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "runtime/view.h"
#include "shell/Form1.h"
#include "tests/shell/tst_form1_support.h"
#include "tests/support/checks.h"
#include "tests/support/driver.h"
#include "tests/support/fakes.h"

#include <QListWidget>
#include <QTest>
#include <vector>

namespace {

using Source = rt::Image frmSoleil::*;

// The towns in the order the list shows them.
const QStringList kListOrder = {
    QStringLiteral("Abbeville"), QStringLiteral("Agen"), QStringLiteral("Aix-en-Provence"),
    QStringLiteral("Aix-les-Bains"), QStringLiteral("Ajaccio"), QStringLiteral("Albi"), QStringLiteral("Alençon"),
    QStringLiteral("Alfortville"), QStringLiteral("Amiens"), QStringLiteral("Ancenis"), QStringLiteral("Angers"),
    QStringLiteral("Angoulême"), QStringLiteral("Annecy"), QStringLiteral("Antibes"), QStringLiteral("Arcachon"),
    QStringLiteral("Arles"), QStringLiteral("Arras"), QStringLiteral("Auray"), QStringLiteral("Autun"),
    QStringLiteral("Auxerre"), QStringLiteral("Avignon"), QStringLiteral("Baccarat"), QStringLiteral("Bar-le-Duc"),
    QStringLiteral("Bastia"), QStringLiteral("Bayeux"), QStringLiteral("Bayonne"), QStringLiteral("Beauvais"),
    QStringLiteral("Belfort"), QStringLiteral("Bergerac"), QStringLiteral("Besançon"), QStringLiteral("Biarritz"),
    QStringLiteral("Blois"), QStringLiteral("Bonifacio"), QStringLiteral("Bordeaux"),
    QStringLiteral("Boulogne s/Mer"), QStringLiteral("Brest"), QStringLiteral("Béziers"), QStringLiteral("Caen"),
    QStringLiteral("Cahors"), QStringLiteral("Cambrai"), QStringLiteral("Cannes"), QStringLiteral("Chalon s/Saône"),
    QStringLiteral("Chambéry"), QStringLiteral("Chamonix"), QStringLiteral("Charleville"),
    QStringLiteral("Chartres"), QStringLiteral("Chaumont"), QStringLiteral("Cherbourg"),
    QStringLiteral("Châteauroux"), QStringLiteral("Château-Thierry"), QStringLiteral("Cholet"),
    QStringLiteral("Clermont-Ferrand"), QStringLiteral("Cognac"), QStringLiteral("Colmar"),
    QStringLiteral("Compiègne"), QStringLiteral("Courtrai"), QStringLiteral("Dax"), QStringLiteral("Deauville"),
    QStringLiteral("Dijon"), QStringLiteral("Draguignan"), QStringLiteral("Dunkerque"), QStringLiteral("Epernay"),
    QStringLiteral("Epinal"), QStringLiteral("Evreux"), QStringLiteral("Foix"), QStringLiteral("Forcalquier"),
    QStringLiteral("Gap"), QStringLiteral("Grasse"), QStringLiteral("Grenoble"), QStringLiteral("Honfleur"),
    QStringLiteral("La Hague"), QStringLiteral("Laon"), QStringLiteral("Laval"), QStringLiteral("Le Havre"),
    QStringLiteral("Le Mans"), QStringLiteral("Le Puy"), QStringLiteral("Lille"), QStringLiteral("Limoges"),
    QStringLiteral("Lyon"), QStringLiteral("Marseille"), QStringLiteral("Metz"), QStringLiteral("Mâcon"),
    QStringLiteral("Montauban"), QStringLiteral("Montpellier"), QStringLiteral("Mulhouse"), QStringLiteral("Nancy"),
    QStringLiteral("Nantes"), QStringLiteral("Narbonne"), QStringLiteral("Nice"), QStringLiteral("Nîmes"),
    QStringLiteral("Orléans"), QStringLiteral("Paris"), QStringLiteral("Pau"), QStringLiteral("Perpignan"),
    QStringLiteral("Poitiers"), QStringLiteral("Reims"), QStringLiteral("Rennes"), QStringLiteral("Roubaix"),
    QStringLiteral("Rouen"), QStringLiteral("Saint-Brieuc"), QStringLiteral("Saint-Cloud"),
    QStringLiteral("Saint-Denis"), QStringLiteral("Saint-Dié"), QStringLiteral("Saint-Étienne"),
    QStringLiteral("Strasbourg"), QStringLiteral("Toulon"), QStringLiteral("Toulouse"), QStringLiteral("Tours"),
    QStringLiteral("Vannes"), QStringLiteral("Verdun"), QStringLiteral("Versailles"), QStringLiteral("Vesoul"),
    QStringLiteral("Vichy")
};

// Which picture each town sees, grouped by picture.
struct Group {
    // Member pointer into frmSoleil, applied with .* to the live window, as sourceName and the
    // arrow-key test do.
    Source source;
    // expectedSource returns the first group whose list holds the town, so a town listed in two
    // groups would only ever get the earlier one.
    QStringList towns;
};
// Ten groups; a list town missing from all of them maps to null, which the table check in
// listKeepsTheTownsInOrderAndEachHasItsEntry then rejects unless the table entry is null too.
const std::vector<Group> kGroups = {
    {&frmSoleil::i42,
     {
         QStringLiteral("Ajaccio"), QStringLiteral("Bastia"), QStringLiteral("Bonifacio"), QStringLiteral("Foix"),
         QStringLiteral("Perpignan")
     }},
    {&frmSoleil::i43,
     {
         QStringLiteral("Aix-en-Provence"), QStringLiteral("Albi"), QStringLiteral("Antibes"),
         QStringLiteral("Arles"), QStringLiteral("Avignon"), QStringLiteral("Biarritz"), QStringLiteral("Béziers"),
         QStringLiteral("Cannes"), QStringLiteral("Dax"), QStringLiteral("Draguignan"),
         QStringLiteral("Forcalquier"), QStringLiteral("Grasse"), QStringLiteral("Marseille"),
         QStringLiteral("Montpellier"), QStringLiteral("Narbonne"), QStringLiteral("Nice"), QStringLiteral("Nîmes"),
         QStringLiteral("Pau"), QStringLiteral("Toulon"), QStringLiteral("Toulouse")
     }},
    {&frmSoleil::i44,
     {
         QStringLiteral("Agen"), QStringLiteral("Arcachon"), QStringLiteral("Bergerac"), QStringLiteral("Bordeaux"),
         QStringLiteral("Cahors"), QStringLiteral("Gap"), QStringLiteral("Montauban")
     }},
    {&frmSoleil::i45,
     {
         QStringLiteral("Aix-les-Bains"), QStringLiteral("Angoulême"), QStringLiteral("Annecy"),
         QStringLiteral("Chambéry"), QStringLiteral("Chamonix"), QStringLiteral("Clermont-Ferrand"),
         QStringLiteral("Cognac"), QStringLiteral("Grenoble"), QStringLiteral("Le Puy"), QStringLiteral("Limoges"),
         QStringLiteral("Lyon"), QStringLiteral("Saint-Étienne")
     }},
    {&frmSoleil::i46,
     {
         QStringLiteral("Autun"), QStringLiteral("Chalon s/Saône"), QStringLiteral("Châteauroux"),
         QStringLiteral("Mâcon"), QStringLiteral("Poitiers"), QStringLiteral("Vichy")
     }},
    {&frmSoleil::i47,
     {
         QStringLiteral("Ancenis"), QStringLiteral("Angers"), QStringLiteral("Auray"), QStringLiteral("Auxerre"),
         QStringLiteral("Belfort"), QStringLiteral("Besançon"), QStringLiteral("Blois"), QStringLiteral("Cholet"),
         QStringLiteral("Dijon"), QStringLiteral("Mulhouse"), QStringLiteral("Nantes"), QStringLiteral("Orléans"),
         QStringLiteral("Tours"), QStringLiteral("Vannes"), QStringLiteral("Vesoul")
     }},
    {&frmSoleil::i48,
     {
         QStringLiteral("Alençon"), QStringLiteral("Alfortville"), QStringLiteral("Baccarat"),
         QStringLiteral("Bar-le-Duc"), QStringLiteral("Brest"), QStringLiteral("Chartres"),
         QStringLiteral("Chaumont"), QStringLiteral("Colmar"), QStringLiteral("Epinal"), QStringLiteral("Laval"),
         QStringLiteral("Le Mans"), QStringLiteral("Rennes"), QStringLiteral("Saint-Brieuc"),
         QStringLiteral("Saint-Dié"), QStringLiteral("Versailles")
     }},
    {&frmSoleil::i49,
     {
         QStringLiteral("Amiens"), QStringLiteral("Bayeux"), QStringLiteral("Bayonne"), QStringLiteral("Beauvais"),
         QStringLiteral("Caen"), QStringLiteral("Charleville"), QStringLiteral("Cherbourg"),
         QStringLiteral("Château-Thierry"), QStringLiteral("Compiègne"), QStringLiteral("Deauville"),
         QStringLiteral("Epernay"), QStringLiteral("Evreux"), QStringLiteral("Honfleur"), QStringLiteral("Laon"),
         QStringLiteral("Le Havre"), QStringLiteral("Metz"), QStringLiteral("Rouen"), QStringLiteral("Verdun")
     }},
    {&frmSoleil::i50,
     {
         QStringLiteral("Abbeville"), QStringLiteral("Arras"), QStringLiteral("Boulogne s/Mer"),
         QStringLiteral("Cambrai"), QStringLiteral("Courtrai"), QStringLiteral("Nancy"), QStringLiteral("Paris"),
         QStringLiteral("Reims"), QStringLiteral("Roubaix"), QStringLiteral("Saint-Cloud"),
         QStringLiteral("Saint-Denis"), QStringLiteral("Strasbourg")
     }},
    {&frmSoleil::i51,
     {
         QStringLiteral("Dunkerque"), QStringLiteral("La Hague"), QStringLiteral("Lille")
     }},
};

// Linear search over the groups, in table order.
Source expectedSource(const QString& town)
{
    for (const Group& g : kGroups)
        if (g.towns.contains(town))
            return g.source;
    return nullptr;
}

// Used only in failure messages, to name the source control that a member pointer selects on the
// live window.
QString sourceName(Source s) { return (frmSoleil::get().*s).name(); }

// The two ways the tests open the preview.
enum class Opening { Menu, PathMap };

// The main window first, then the preview the way the user opens it.
[[nodiscard]] bool open(Opening how)
{
    // The main window is shown first in both cases, because both ways start from one of its menu
    // entries.
    drive::run([] { Form1::get().Show(); });
    if (how == Opening::Menu) {
        HELPER_VERIFY(form1test::choose(Form1::get().kgj));
    } else {
        // Through the path map: a click on its Image4 opens the preview.
        HELPER_VERIFY(form1test::choose(Form1::get().gh));
        drive::click(FrmTrajec::get().Image4);
    }
    // Callers wrap the result in QVERIFY, as the [[nodiscard]] attribute asks, so a failed step
    // here fails the calling test.
    HELPER_VERIFY(frmSoleil::get().visibleNow());
    return true;
}

// static_cast relies on List1 being backed by a QListWidget.
QListWidget* listWidget() { return static_cast<QListWidget*>(frmSoleil::get().List1.widget()); }

// A mouse click on a town's line in the list, scrolled into view first.
[[nodiscard]] bool clickTown(const QString& town)
{
    QListWidget* lw = listWidget();
    // Exactly one line must match the name, so a town listed twice fails here.
    const QList<QListWidgetItem*> found = lw->findItems(town, Qt::MatchExactly);
    HELPER_COMPARE(found.size(), 1);
    // Scrolling first keeps the item's visual rect inside the viewport, so the click lands on the
    // right line even for towns far down the list.
    lw->scrollToItem(found.front());
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(found.front()).center());
    return true;
}

// How many pixels of the preview frame's area are the Sun's yellow or the words' white.
int litPixels()
{
    frmSoleil& w = frmSoleil::get();
    // Pending paint events are processed before the grab, so the shot shows the picture the last
    // selection put in the frame.
    QCoreApplication::processEvents();
    const QImage shot = w.window()->client()->grab().toImage();
    // Inside the frame's sunken edge, whose highlight is white.
    const QRect r = w.Image1.pixelRect().adjusted(2, 2, -2, -2);
    int lit = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Red and green both above 200 catches pure yellow and white alike; darker colours are
            // not counted.
            if (c.red() > 200 && c.green() > 200)
                ++lit;
        }
    return lit;
}

// The definition's state at each load.
[[nodiscard]] bool checkFresh()
{
    frmSoleil& w = frmSoleil::get();
    // Index -1 means no line is selected; the load also leaves the frame without a picture and
    // gives focus to Retour.
    HELPER_COMPARE(w.List1.listIndex(), -1);
    HELPER_VERIFY(w.List1.text().isEmpty());
    HELPER_VERIFY(listWidget()->selectedItems().isEmpty());
    HELPER_VERIFY(!w.Image1.picture());
    HELPER_VERIFY(w.Label1.visible());
    HELPER_COMPARE(drive::focused(w), &w.Command1);
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Qt::Key)

class SoleilTest : public QObject {
    Q_OBJECT
private slots:
    void opensAsDefined();
    void listKeepsTheTownsInOrderAndEachHasItsEntry();
    void clickingATownShowsItsPicture_data();
    void clickingATownShowsItsPicture();
    void arrowKeysWalkTheWholeList();
    void secondTownReplacesSameTownKeeps();
    void noSelectionLeavesTheFrameAsItWas();
    void pictureCoversTheWordInTheFrame();
    void enterOrSpaceRightAfterOpeningCloses_data();
    void enterOrSpaceRightAfterOpeningCloses();
    void leavingFreesThePathMap_data();
    void leavingFreesThePathMap();
    void retourFromTheMenuLeavesNoHiddenPathMap();
    void retourAsTheLastWindowEndsTheProgram();
    void showingItAgainKeepsTheChoice();
    void reopenedAfterRetourStartsAfresh();
    void sourcePicturesAreDistinctBitmaps();
};

void SoleilTest::opensAsDefined()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    QCOMPARE(w.caption(), QStringLiteral("Apercu de l'éclipse"));
    QCOMPARE(w.scaleWidth(), 3900.0f);
    QCOMPARE(w.scaleHeight(), 2865.0f);
    // No close box: "Retour" is the only way out.
    QVERIFY(!(w.window()->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.window()->windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(w.Label2.caption(), QStringLiteral("Choisissez votre ville, ou la ville proche de chez vous."));
    QCOMPARE(w.Label3.caption(),
             QStringLiteral("Voici l'aperçu de l'éclipse maximale observable dans la ville choisie :"));
    QCOMPARE(w.Label1.caption(), QStringLiteral("Aperçu"));
    QCOMPARE(w.Command1.caption(), QStringLiteral("Retour"));
    QCOMPARE(w.Image1.toolTip(), QStringLiteral("Aperçu de l'éclipse"));
    QCOMPARE(w.List1.backColor(), 0x80000018u);
    QVERIFY(checkFresh());
    // The store lies wholly below the client area.
    for (rt::Image* i : {&w.i42, &w.i43, &w.i44, &w.i45, &w.i46, &w.i47, &w.i48, &w.i49, &w.i50, &w.i51}) {
        // Each of the ten store images holds a 73x73 picture; the failure message names the one
        // that does not.
        QVERIFY2(i->picture() && i->picture()->image().size() == QSize(73, 73), qPrintable(i->name()));
        // A top at or below the scale height puts the whole image under the client area.
        QVERIFY(i->top() >= w.scaleHeight());
    }
    QVERIFY(!s.ended());
}

void SoleilTest::listKeepsTheTownsInOrderAndEachHasItsEntry()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    // Both List1's own list and the widget's items must match the expected order, item by item.
    QCOMPARE(w.List1.list(), kListOrder);
    QCOMPARE(listWidget()->count(), 113);
    for (int i = 0; i < listWidget()->count(); ++i)
        QCOMPARE(listWidget()->item(i)->text(), kListOrder[i]);
    // The window's own table: the same names in the same order, each with the right picture.
    const auto towns = frmSoleil::towns();
    // The table must be exactly as long as the list, so no town is missing from it or added to it.
    QCOMPARE(qsizetype(towns.size()), kListOrder.size());
    for (qsizetype i = 0; i < kListOrder.size(); ++i) {
        QCOMPARE(towns[size_t(i)].name, kListOrder[i]);
        // Compares member pointers: each table entry must name the same source image as kGroups.
        QVERIFY2(towns[size_t(i)].picture == expectedSource(kListOrder[i]), qPrintable(kListOrder[i]));
    }
}

void SoleilTest::clickingATownShowsItsPicture_data()
{
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("source");
    // One town from each group plus every accented name; the names go through fromUtf8 so their
    // accents match the list's text.
    const struct { const char* town; const char* source; } cases[] = {
        {"Paris", "i50"}, {"Ajaccio", "i42"}, {"Lille", "i51"}, {"Bayonne", "i49"}, {"Vichy", "i46"},
        {"Abbeville", "i50"}, {"Toulouse", "i43"}, {"Nantes", "i47"}, {"Rennes", "i48"}, {"Lyon", "i45"},
        {"Bordeaux", "i44"},
        // Every accented name, as the list and the table both spell it.
        {"Alençon", "i48"}, {"Angoulême", "i45"}, {"Besançon", "i47"}, {"Béziers", "i43"},
        {"Chalon s/Saône", "i46"}, {"Chambéry", "i45"}, {"Châteauroux", "i46"}, {"Château-Thierry", "i49"},
        {"Compiègne", "i49"}, {"Mâcon", "i46"}, {"Nîmes", "i43"}, {"Orléans", "i47"}, {"Saint-Dié", "i48"},
        {"Saint-Étienne", "i45"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.town) << QString::fromUtf8(c.town) << QString::fromLatin1(c.source);
}

void SoleilTest::clickingATownShowsItsPicture()
{
    QFETCH(QString, town);
    QFETCH(QString, source);
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    QVERIFY(clickTown(town));
    QCOMPARE(w.List1.text(), town);
    // The source is found by name; the frame's picture must compare equal to that source's
    // picture.
    auto* expected = static_cast<rt::Image*>(w.control(source));
    QVERIFY(expected);
    QVERIFY(w.Image1.picture());
    QVERIFY2(w.Image1.picture() == expected->picture(), qPrintable(w.Image1.picture()->name()));
    // The source stays in the store, showing the same picture.
    QCOMPARE(expected->top(), 3480.0f);
    QVERIFY(expected->picture());
}

void SoleilTest::arrowKeysWalkTheWholeList()
{
    fakes::Session s;
    QVERIFY(open(Opening::PathMap));
    frmSoleil& w = frmSoleil::get();
    // One Tab moves focus from Retour to the list; the frame is still empty at that point.
    drive::key(w, Qt::Key_Tab);
    QCOMPARE(drive::focused(w), &w.List1);
    QVERIFY(!w.Image1.picture());
    // From no selection, each Down selects the next town, starting at Abbeville, and the frame
    // follows that town's group.
    for (const QString& town : kListOrder) {
        drive::key(w, Qt::Key_Down);
        QCOMPARE(w.List1.text(), town);
        const Source expected = expectedSource(town);
        QVERIFY2(w.Image1.picture() == (w.*expected).picture(),
                 qPrintable(town + QStringLiteral(" should show ") + sourceName(expected)));
    }
    // Past the last town nothing moves.
    drive::key(w, Qt::Key_Down);
    // Vichy, the last line, stays selected, and the frame keeps its i46 picture.
    QCOMPARE(w.List1.text(), QStringLiteral("Vichy"));
    QVERIFY(w.Image1.picture() == w.i46.picture());
    // And one step back up.
    drive::key(w, Qt::Key_Up);
    QCOMPARE(w.List1.text(), QStringLiteral("Vesoul"));
    QVERIFY(w.Image1.picture() == w.i47.picture());
}

void SoleilTest::secondTownReplacesSameTownKeeps()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    QVERIFY(clickTown(QStringLiteral("Paris")));
    QVERIFY(w.Image1.picture() == w.i50.picture());
    QVERIFY(clickTown(QStringLiteral("Dunkerque")));
    QVERIFY(w.Image1.picture() == w.i51.picture());
    const rt::Picture shown = w.Image1.picture();
    QVERIFY(clickTown(QStringLiteral("Dunkerque")));
    // Clicking the already selected town again keeps the very same picture.
    QVERIFY(w.Image1.picture() == shown);
    QCOMPARE(w.List1.text(), QStringLiteral("Dunkerque"));
    // Two towns of one group show the very same picture.
    QVERIFY(clickTown(QStringLiteral("La Hague")));
    // Dunkerque and La Hague both belong to i51, so switching between them leaves the frame's
    // picture unchanged.
    QVERIFY(w.Image1.picture() == shown);
}

void SoleilTest::noSelectionLeavesTheFrameAsItWas()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    QVERIFY(clickTown(QStringLiteral("Foix")));
    QVERIFY(w.Image1.picture() == w.i42.picture());
    // A selection cleared from code still runs the click: no name matches, nothing is reset.
    drive::run([&w] { w.List1.setListIndex(-1); });
    QVERIFY(w.List1.text().isEmpty());
    QVERIFY(w.Image1.picture() == w.i42.picture());
    QVERIFY(w.visibleNow());
}

void SoleilTest::pictureCoversTheWordInTheFrame()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    // The fresh frame has no picture, so nothing in it counts as lit.
    QCOMPARE(litPixels(), 0);
    QVERIFY(clickTown(QStringLiteral("Ajaccio")));
    const int crescent = litPixels();
    // Ajaccio's picture lights more than 800 pixels, Bayonne's some but under a tenth of that, so
    // the frame really shows each chosen picture.
    QVERIFY2(crescent > 800, qPrintable(QString::number(crescent)));
    QVERIFY(clickTown(QStringLiteral("Bayonne")));
    const int beads = litPixels();
    QVERIFY2(beads > 0 && beads < crescent / 10, qPrintable(QString::number(beads)));
}

void SoleilTest::enterOrSpaceRightAfterOpeningCloses_data()
{
    QTest::addColumn<Opening>("how");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("menu, Enter") << Opening::Menu << Qt::Key_Return;
    QTest::newRow("menu, Space") << Opening::Menu << Qt::Key_Space;
    QTest::newRow("path map, Enter") << Opening::PathMap << Qt::Key_Return;
    QTest::newRow("path map, Space") << Opening::PathMap << Qt::Key_Space;
}

void SoleilTest::enterOrSpaceRightAfterOpeningCloses()
{
    QFETCH(Opening, how);
    QFETCH(Qt::Key, key);
    fakes::Session s;
    QVERIFY(open(how));
    frmSoleil& w = frmSoleil::get();
    // Retour has focus right after the load, so Enter or Space presses it and closes the preview.
    drive::key(w, key);
    QVERIFY(!w.isLoaded());
    QVERIFY(Form1::get().visibleNow());
    // Opened through the path map, the map stays on screen and is enabled again after the close.
    if (how == Opening::PathMap)
        QVERIFY(FrmTrajec::get().visibleNow() && FrmTrajec::get().enabledNow());
    QVERIFY(!s.ended());
}

void SoleilTest::leavingFreesThePathMap_data()
{
    QTest::addColumn<bool>("byTheDesktop");
    QTest::newRow("Retour") << false;
    // Some desktops close any window (Alt+F4), close box or not.
    QTest::newRow("closed by the desktop") << true;
}

void SoleilTest::leavingFreesThePathMap()
{
    QFETCH(bool, byTheDesktop);
    fakes::Session s;
    QVERIFY(open(Opening::PathMap));
    frmSoleil& w = frmSoleil::get();
    FrmTrajec& map = FrmTrajec::get();
    QVERIFY(clickTown(QStringLiteral("Reims")));
    // While the preview is open over it, the path map is disabled.
    QVERIFY(!map.enabledNow());
    // Closing the top-level window directly takes the desktop's route instead of Command1, and
    // must leave the same result.
    if (byTheDesktop)
        w.window()->close();
    else
        drive::click(w.Command1);
    // Either way the preview unloads, the map comes back shown and enabled, and the main window
    // stays up.
    QVERIFY(!w.isLoaded());
    QVERIFY(map.visibleNow());
    QVERIFY(map.enabledNow());
    QVERIFY(Form1::get().visibleNow());
    QVERIFY(!s.ended());
}

void SoleilTest::retourFromTheMenuLeavesNoHiddenPathMap()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    drive::click(frmSoleil::get().Command1);
    QVERIFY(!frmSoleil::get().isLoaded());
    // Opened from the menu, Retour leaves no path map loaded, neither shown nor hidden.
    QVERIFY(!FrmTrajec::get().isLoaded());
    QVERIFY(!s.ended());
    // The path map comes up enabled when the main window next shows it.
    QVERIFY(form1test::choose(Form1::get().gh));
    QVERIFY(FrmTrajec::get().visibleNow());
    QVERIFY(FrmTrajec::get().enabledNow());
}

void SoleilTest::retourAsTheLastWindowEndsTheProgram()
{
    // With the main window gone, closing the last window ends the program:
    // no path map is left loaded out of sight to keep it running.
    fakes::Session s;
    drive::run([] {
        Form1::get().Show();
        frmSoleil::get().Show();
        // Unloading the main window within the same run leaves the preview as the only loaded
        // window.
        Form1::get().Unload();
    });
    QVERIFY(!s.ended());
    drive::click(frmSoleil::get().Command1);
    QVERIFY(!FrmTrajec::get().isLoaded());
    // With no other window loaded, Retour's close ends the session.
    QVERIFY(s.ended());
}

void SoleilTest::showingItAgainKeepsTheChoice()
{
    fakes::Session s;
    QVERIFY(open(Opening::Menu));
    frmSoleil& w = frmSoleil::get();
    QVERIFY(clickTown(QStringLiteral("Strasbourg")));
    // Choosing the menu entry again while the preview is loaded only shows it; the selection and
    // its picture stay.
    QVERIFY(form1test::choose(Form1::get().kgj));
    QVERIFY(w.visibleNow());
    QCOMPARE(w.List1.text(), QStringLiteral("Strasbourg"));
    QVERIFY(w.Image1.picture() == w.i50.picture());
}

void SoleilTest::reopenedAfterRetourStartsAfresh()
{
    fakes::Session s;
    QVERIFY(open(Opening::PathMap));
    frmSoleil& w = frmSoleil::get();
    QVERIFY(clickTown(QStringLiteral("Saint-Étienne")));
    QVERIFY(w.Image1.picture() == w.i45.picture());
    drive::click(w.Command1);
    QVERIFY(!w.isLoaded());
    // Reopening after Retour runs the load again, so the list and frame are back to their fresh
    // state.
    QVERIFY(form1test::choose(Form1::get().kgj));
    QVERIFY(checkFresh());
    QCOMPARE(litPixels(), 0);
}

void SoleilTest::sourcePicturesAreDistinctBitmaps()
{
    fakes::Session s;
    frmSoleil& w = frmSoleil::get();
    drive::run([&w] { w.Show(); Form1::get().Show(); });
    const rt::Image* store[] = {&w.i42, &w.i43, &w.i44, &w.i45, &w.i46, &w.i47, &w.i48, &w.i49, &w.i50, &w.i51};
    std::vector<QImage> seen;
    // Starts far above any count a 73x73 image can give, so the first checked image passes the
    // shrinking test.
    int previousYellow = 1 << 30;
    // k walks i42 to i51 in order; the shrinking check covers i43 through i49, each with fewer
    // pure-yellow pixels than the one before.
    for (int k = 0; k < 10; ++k) {
        const rt::Image* i = store[k];
        const QImage img = i->currentPicture()->image();
        QCOMPARE(img.size(), QSize(73, 73));
        // QImage compares pixel data, so no two sources may carry the same bitmap.
        for (const QImage& other : seen)
            QVERIFY2(img != other, qPrintable(i->name()));
        seen.push_back(img);
        int yellow = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                QCOMPARE(qAlpha(c), 255);   // opaque bitmaps on the black sky
                if (c == qRgb(255, 255, 0))
                    ++yellow;
            }
        // The lit part shrinks from the broadest crescent to the beads.
        if (k >= 1 && k <= 7) {
            QVERIFY2(yellow < previousYellow, qPrintable(i->name()));
            previousYellow = yellow;
        }
        // Index 8 is i50, which must have no pure-yellow pixel at all; every other source must
        // have at least one.
        if (k == 8)
            QCOMPARE(yellow, 0);
        else
            QVERIFY2(yellow > 0, qPrintable(i->name()));
    }
}

QTEST_MAIN(SoleilTest)
#include "tst_soleil.moc"
