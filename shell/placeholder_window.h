#pragma once
// A window that is not built yet: its caption and client size, a short French
// note, and a button back to the main window so that nobody is left stranded.
#include "runtime/program.h"

void showMainWindow();   // defined with the main window

template <class T>
class PlaceholderWindow : public rt::FormOf<T> {
public:
    rt::CommandButton CmdRetour{this, {.name = "CmdRetour", .left = 120, .top = 120, .width = 1215, .height = 375,
                                       .caption = "&Retour", .tabIndex = 0, .isDefault = true, .cancel = true}};
    rt::Label LblNote{this, {.name = "LblNote", .left = 120, .top = 600, .width = 3000, .height = 495,
                             .caption = "Cette partie de Lumivex n'est pas encore disponible.",
                             .transparent = true}};

    explicit PlaceholderWindow(rt::FormDef def) : rt::FormOf<T>(withCloseBox(std::move(def)))
    {
        CmdRetour.Click = [this] {
            this->Unload();
            showMainWindow();
        };
    }

private:
    static rt::FormDef withCloseBox(rt::FormDef d)
    {
        d.controlBox = true;
        if (d.caption.isEmpty())
            d.caption = QString::fromUtf8(d.name.toUtf8());
        return d;
    }
};
