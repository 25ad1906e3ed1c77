#pragma once
// The eclipse preview by town: the user picks a town and the frame shows the
// Sun at the eclipse's maximum as seen from there. Which town sees which
// picture is fixed data, kept apart from the list's items.
#include "runtime/program.h"

#include <QString>
#include <QStringList>
#include <span>

class frmSoleil final : public rt::FormOf<frmSoleil> {
public:
    rt::ListBox List1{this, {.name = "List1", .left = 120, .top = 600, .width = 1575, .height = 1620,
                             .items = townNames(), .tabIndex = 4, .backColor = 0x80000018}};
    rt::CommandButton Command1{this, {.name = "Command1", .left = 2760, .top = 2400, .width = 975, .height = 375,
                                      .caption = "Retour", .tabIndex = 3}};
    rt::Line Line1{this, {.name = "Line1", .x1 = 2040, .y1 = 120, .x2 = 2040, .y2 = 840}};
    // The preview frame; empty until a town is chosen.
    rt::Image Image1{this, {.name = "Image1", .left = 2640, .top = 1080, .width = 1155, .height = 1155,
                            .border = true, .toolTip = QStringLiteral("Aperçu de l'éclipse")}};
    rt::Label Label3{this, {.name = "Label3", .left = 2160, .top = 120, .width = 1695, .height = 855,
                            .caption = QStringLiteral("Voici l'aperçu de l'éclipse maximale observable dans la ville choisie :"),
                            .tabIndex = 2}};
    rt::Image Image2{this, {.name = "Image2", .left = 1920, .top = 1440, .width = 480, .height = 480,
                            .picture = "soleil.arrow"}};
    rt::Label Label2{this, {.name = "Label2", .left = 120, .top = 120, .width = 1935, .height = 375,
                            .caption = QStringLiteral("Choisissez votre ville, ou la ville proche de chez vous."),
                            .tabIndex = 1}};

    // The store of source pictures, below the client area where nobody sees it.
    rt::Image i42{this, {.name = "i42", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentLowerRight"}};
    rt::Image i43{this, {.name = "i43", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentBroadest"}};
    rt::Image i44{this, {.name = "i44", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentBroad"}};
    rt::Image i45{this, {.name = "i45", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentMedium"}};
    rt::Image i46{this, {.name = "i46", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentNarrow"}};
    rt::Image i47{this, {.name = "i47", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentThin"}};
    rt::Image i48{this, {.name = "i48", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.crescentBroken"}};
    rt::Image i49{this, {.name = "i49", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.specks"}};
    rt::Image i50{this, {.name = "i50", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.totale"}};
    rt::Image i51{this, {.name = "i51", .left = 1680, .top = 3480, .width = 1095, .height = 1095,
                         .picture = "soleil.arcTop"}};

    // Shows through the empty frame, which lies in front of it.
    rt::Label Label1{this, {.name = "Label1", .left = 2880, .top = 1560, .width = 615, .height = 255,
                            .caption = QStringLiteral("Aperçu"), .tabIndex = 0, .transparent = true}};

    frmSoleil();

    // One row of the town table: a name and the store picture it shows.
    struct Town {
        QString name;
        rt::Image frmSoleil::*picture;
    };
    static std::span<const Town> towns();

private:
    void List1_Click();
    void Command1_Click();

    static QStringList townNames();
};
