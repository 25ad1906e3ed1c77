/*
 * Drives the town preview: picking a name in the list copies into the preview frame the picture of
 * one of ten store images. The link from name to image lives in a static table of rows, each a
 * town name and a pointer to the Image member to use. The table is therefore shared by every
 * instance yet resolves to the controls of the form that uses it. The list's items come from a
 * separate list of names, and only the exact text ties an item to its row. The Retour button
 * unloads the form.
 */
#include "eclipse/frmSoleil.h"

#include <array>

// Control members are built before this body runs, so List1 already holds the names from
// townNames() by the time its Click is wired.
frmSoleil::frmSoleil()
    : FormOf({.name = "frmSoleil", .caption = QStringLiteral("Apercu de l'éclipse"), .border = rt::Border::FixedSingle,
              .controlBox = false, .clientWidth = 3900, .clientHeight = 2865, .left = 3045, .top = 2535})
{
    // Each lambda captures this and forwards to the private handler; Click is called with no
    // arguments.
    List1.Click = [this] { List1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

// Reaches the picture in two steps: the row's member pointer picks the store Image of this form,
// and that image's picture is copied into Image1. Example: the text Paris matches the row holding
// &frmSoleil::i50, so this->*town.picture is i50 and Image1 takes i50's picture; Reims, Nancy and
// Strasbourg point to the same member and give the same frame. The loop has no break, so if two
// rows shared a name, the later row's picture would be the one left showing.
void frmSoleil::List1_Click()
{
    // Every entry is looked at on every click, the selection read afresh each
    // time; a text that names no town leaves the frame as it was.
    for (const Town& town : towns()) {
        // An exact, case-sensitive QString comparison: an item spelled even slightly differently
        // from its row, for example with another accent, never matches.
        if (List1.text() == town.name)
            Image1.setPicture((this->*town.picture).picture());
    }
}

// Unload is the handler's only step; nothing else in the file is called from here.
void frmSoleil::Command1_Click()
{
    // Going away gives the path map back when the map's button locked it. A
    // path map that is not loaded is left alone: it comes up enabled at its
    // next load anyway, and loading it hidden would leave an invisible window.
    Unload();
}

// Builds the list box's items afresh at each call, in the order shown to the user. List1_Click
// finds rows by name, not by position, so this order need not follow the table's, but each name
// must be spelled as in towns() for its item to change the frame.
QStringList frmSoleil::townNames()
{
    return {
        QStringLiteral("Abbeville"), QStringLiteral("Agen"), QStringLiteral("Aix-en-Provence"),
        QStringLiteral("Aix-les-Bains"), QStringLiteral("Ajaccio"), QStringLiteral("Albi"),
        QStringLiteral("Alençon"), QStringLiteral("Alfortville"), QStringLiteral("Amiens"),
        QStringLiteral("Ancenis"), QStringLiteral("Angers"), QStringLiteral("Angoulême"), QStringLiteral("Annecy"),
        QStringLiteral("Antibes"), QStringLiteral("Arcachon"), QStringLiteral("Arles"), QStringLiteral("Arras"),
        QStringLiteral("Auray"), QStringLiteral("Autun"), QStringLiteral("Auxerre"), QStringLiteral("Avignon"),
        QStringLiteral("Baccarat"), QStringLiteral("Bar-le-Duc"), QStringLiteral("Bastia"), QStringLiteral("Bayeux"),
        QStringLiteral("Bayonne"), QStringLiteral("Beauvais"), QStringLiteral("Belfort"), QStringLiteral("Bergerac"),
        QStringLiteral("Besançon"), QStringLiteral("Biarritz"), QStringLiteral("Blois"), QStringLiteral("Bonifacio"),
        QStringLiteral("Bordeaux"), QStringLiteral("Boulogne s/Mer"), QStringLiteral("Brest"),
        QStringLiteral("Béziers"), QStringLiteral("Caen"), QStringLiteral("Cahors"), QStringLiteral("Cambrai"),
        QStringLiteral("Cannes"), QStringLiteral("Chalon s/Saône"), QStringLiteral("Chambéry"),
        QStringLiteral("Chamonix"), QStringLiteral("Charleville"), QStringLiteral("Chartres"),
        QStringLiteral("Chaumont"), QStringLiteral("Cherbourg"), QStringLiteral("Châteauroux"),
        QStringLiteral("Château-Thierry"), QStringLiteral("Cholet"), QStringLiteral("Clermont-Ferrand"),
        QStringLiteral("Cognac"), QStringLiteral("Colmar"), QStringLiteral("Compiègne"), QStringLiteral("Courtrai"),
        QStringLiteral("Dax"), QStringLiteral("Deauville"), QStringLiteral("Dijon"), QStringLiteral("Draguignan"),
        QStringLiteral("Dunkerque"), QStringLiteral("Epernay"), QStringLiteral("Epinal"), QStringLiteral("Evreux"),
        QStringLiteral("Foix"), QStringLiteral("Forcalquier"), QStringLiteral("Gap"), QStringLiteral("Grasse"),
        QStringLiteral("Grenoble"), QStringLiteral("Honfleur"), QStringLiteral("La Hague"), QStringLiteral("Laon"),
        QStringLiteral("Laval"), QStringLiteral("Le Havre"), QStringLiteral("Le Mans"), QStringLiteral("Le Puy"),
        QStringLiteral("Lille"), QStringLiteral("Limoges"), QStringLiteral("Lyon"), QStringLiteral("Marseille"),
        QStringLiteral("Metz"), QStringLiteral("Mâcon"), QStringLiteral("Montauban"), QStringLiteral("Montpellier"),
        QStringLiteral("Mulhouse"), QStringLiteral("Nancy"), QStringLiteral("Nantes"), QStringLiteral("Narbonne"),
        QStringLiteral("Nice"), QStringLiteral("Nîmes"), QStringLiteral("Orléans"), QStringLiteral("Paris"),
        QStringLiteral("Pau"), QStringLiteral("Perpignan"), QStringLiteral("Poitiers"), QStringLiteral("Reims"),
        QStringLiteral("Rennes"), QStringLiteral("Roubaix"), QStringLiteral("Rouen"), QStringLiteral("Saint-Brieuc"),
        QStringLiteral("Saint-Cloud"), QStringLiteral("Saint-Denis"), QStringLiteral("Saint-Dié"),
        QStringLiteral("Saint-Étienne"), QStringLiteral("Strasbourg"), QStringLiteral("Toulon"),
        QStringLiteral("Toulouse"), QStringLiteral("Tours"), QStringLiteral("Vannes"), QStringLiteral("Verdun"),
        QStringLiteral("Versailles"), QStringLiteral("Vesoul"), QStringLiteral("Vichy")
    };
}

// Returns a view over a function-local static, built once on the first call (thread-safe since
// C++11) and kept for the life of the program, so the span stays valid after return and every
// frmSoleil shares the same rows.
std::span<const frmSoleil::Town> frmSoleil::towns()
{
    // Member pointers rather than Image addresses keep the table independent of any one form: the
    // same row works on whichever instance dereferences it. Many towns share a store image; for
    // example Agen, Arcachon, Bergerac, Bordeaux and Cahors all point to i44, and the ten members
    // i42 to i51 are the only targets. The array size is written out, so adding a town also means
    // raising 113, since an initializer longer than the array does not compile.
    static const std::array<Town, 113> table = {{
        {QStringLiteral("Abbeville"), &frmSoleil::i50},
        {QStringLiteral("Agen"), &frmSoleil::i44},
        {QStringLiteral("Aix-en-Provence"), &frmSoleil::i43},
        {QStringLiteral("Aix-les-Bains"), &frmSoleil::i45},
        {QStringLiteral("Ajaccio"), &frmSoleil::i42},
        {QStringLiteral("Albi"), &frmSoleil::i43},
        {QStringLiteral("Alençon"), &frmSoleil::i48},
        {QStringLiteral("Alfortville"), &frmSoleil::i48},
        {QStringLiteral("Amiens"), &frmSoleil::i49},
        {QStringLiteral("Ancenis"), &frmSoleil::i47},
        {QStringLiteral("Angers"), &frmSoleil::i47},
        {QStringLiteral("Angoulême"), &frmSoleil::i45},
        {QStringLiteral("Annecy"), &frmSoleil::i45},
        {QStringLiteral("Antibes"), &frmSoleil::i43},
        {QStringLiteral("Arcachon"), &frmSoleil::i44},
        {QStringLiteral("Arles"), &frmSoleil::i43},
        {QStringLiteral("Arras"), &frmSoleil::i50},
        {QStringLiteral("Auray"), &frmSoleil::i47},
        {QStringLiteral("Autun"), &frmSoleil::i46},
        {QStringLiteral("Auxerre"), &frmSoleil::i47},
        {QStringLiteral("Avignon"), &frmSoleil::i43},
        {QStringLiteral("Baccarat"), &frmSoleil::i48},
        {QStringLiteral("Bar-le-Duc"), &frmSoleil::i48},
        {QStringLiteral("Bastia"), &frmSoleil::i42},
        {QStringLiteral("Bayeux"), &frmSoleil::i49},
        {QStringLiteral("Bayonne"), &frmSoleil::i49},
        {QStringLiteral("Beauvais"), &frmSoleil::i49},
        {QStringLiteral("Belfort"), &frmSoleil::i47},
        {QStringLiteral("Bergerac"), &frmSoleil::i44},
        {QStringLiteral("Besançon"), &frmSoleil::i47},
        {QStringLiteral("Biarritz"), &frmSoleil::i43},
        {QStringLiteral("Blois"), &frmSoleil::i47},
        {QStringLiteral("Bonifacio"), &frmSoleil::i42},
        {QStringLiteral("Bordeaux"), &frmSoleil::i44},
        {QStringLiteral("Boulogne s/Mer"), &frmSoleil::i50},
        {QStringLiteral("Brest"), &frmSoleil::i48},
        {QStringLiteral("Béziers"), &frmSoleil::i43},
        {QStringLiteral("Caen"), &frmSoleil::i49},
        {QStringLiteral("Cahors"), &frmSoleil::i44},
        {QStringLiteral("Cambrai"), &frmSoleil::i50},
        {QStringLiteral("Cannes"), &frmSoleil::i43},
        {QStringLiteral("Chalon s/Saône"), &frmSoleil::i46},
        {QStringLiteral("Chambéry"), &frmSoleil::i45},
        {QStringLiteral("Chamonix"), &frmSoleil::i45},
        {QStringLiteral("Charleville"), &frmSoleil::i49},
        {QStringLiteral("Chartres"), &frmSoleil::i48},
        {QStringLiteral("Chaumont"), &frmSoleil::i48},
        {QStringLiteral("Cherbourg"), &frmSoleil::i49},
        {QStringLiteral("Châteauroux"), &frmSoleil::i46},
        {QStringLiteral("Château-Thierry"), &frmSoleil::i49},
        {QStringLiteral("Cholet"), &frmSoleil::i47},
        {QStringLiteral("Clermont-Ferrand"), &frmSoleil::i45},
        {QStringLiteral("Cognac"), &frmSoleil::i45},
        {QStringLiteral("Colmar"), &frmSoleil::i48},
        {QStringLiteral("Compiègne"), &frmSoleil::i49},
        {QStringLiteral("Courtrai"), &frmSoleil::i50},
        {QStringLiteral("Dax"), &frmSoleil::i43},
        {QStringLiteral("Deauville"), &frmSoleil::i49},
        {QStringLiteral("Dijon"), &frmSoleil::i47},
        {QStringLiteral("Draguignan"), &frmSoleil::i43},
        {QStringLiteral("Dunkerque"), &frmSoleil::i51},
        {QStringLiteral("Epernay"), &frmSoleil::i49},
        {QStringLiteral("Epinal"), &frmSoleil::i48},
        {QStringLiteral("Evreux"), &frmSoleil::i49},
        {QStringLiteral("Foix"), &frmSoleil::i42},
        {QStringLiteral("Forcalquier"), &frmSoleil::i43},
        {QStringLiteral("Gap"), &frmSoleil::i44},
        {QStringLiteral("Grasse"), &frmSoleil::i43},
        {QStringLiteral("Grenoble"), &frmSoleil::i45},
        {QStringLiteral("Honfleur"), &frmSoleil::i49},
        {QStringLiteral("La Hague"), &frmSoleil::i51},
        {QStringLiteral("Laon"), &frmSoleil::i49},
        {QStringLiteral("Laval"), &frmSoleil::i48},
        {QStringLiteral("Le Havre"), &frmSoleil::i49},
        {QStringLiteral("Le Mans"), &frmSoleil::i48},
        {QStringLiteral("Le Puy"), &frmSoleil::i45},
        {QStringLiteral("Lille"), &frmSoleil::i51},
        {QStringLiteral("Limoges"), &frmSoleil::i45},
        {QStringLiteral("Lyon"), &frmSoleil::i45},
        {QStringLiteral("Marseille"), &frmSoleil::i43},
        {QStringLiteral("Metz"), &frmSoleil::i49},
        {QStringLiteral("Mâcon"), &frmSoleil::i46},
        {QStringLiteral("Montauban"), &frmSoleil::i44},
        {QStringLiteral("Montpellier"), &frmSoleil::i43},
        {QStringLiteral("Mulhouse"), &frmSoleil::i47},
        {QStringLiteral("Nancy"), &frmSoleil::i50},
        {QStringLiteral("Nantes"), &frmSoleil::i47},
        {QStringLiteral("Narbonne"), &frmSoleil::i43},
        {QStringLiteral("Nice"), &frmSoleil::i43},
        {QStringLiteral("Nîmes"), &frmSoleil::i43},
        {QStringLiteral("Orléans"), &frmSoleil::i47},
        {QStringLiteral("Paris"), &frmSoleil::i50},
        {QStringLiteral("Pau"), &frmSoleil::i43},
        {QStringLiteral("Perpignan"), &frmSoleil::i42},
        {QStringLiteral("Poitiers"), &frmSoleil::i46},
        {QStringLiteral("Reims"), &frmSoleil::i50},
        {QStringLiteral("Rennes"), &frmSoleil::i48},
        {QStringLiteral("Roubaix"), &frmSoleil::i50},
        {QStringLiteral("Rouen"), &frmSoleil::i49},
        {QStringLiteral("Saint-Brieuc"), &frmSoleil::i48},
        {QStringLiteral("Saint-Cloud"), &frmSoleil::i50},
        {QStringLiteral("Saint-Denis"), &frmSoleil::i50},
        {QStringLiteral("Saint-Dié"), &frmSoleil::i48},
        {QStringLiteral("Saint-Étienne"), &frmSoleil::i45},
        {QStringLiteral("Strasbourg"), &frmSoleil::i50},
        {QStringLiteral("Toulon"), &frmSoleil::i43},
        {QStringLiteral("Toulouse"), &frmSoleil::i43},
        {QStringLiteral("Tours"), &frmSoleil::i47},
        {QStringLiteral("Vannes"), &frmSoleil::i47},
        {QStringLiteral("Verdun"), &frmSoleil::i49},
        {QStringLiteral("Versailles"), &frmSoleil::i48},
        {QStringLiteral("Vesoul"), &frmSoleil::i47},
        {QStringLiteral("Vichy"), &frmSoleil::i46},
    }};
    // Converts the std::array to std::span<const Town> implicitly, covering all its rows.
    return table;
}
