#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmTrajec final : public PlaceholderWindow<FrmTrajec> {
public:
    FrmTrajec()
        : PlaceholderWindow({.name = "FrmTrajec", .caption = "Trajectoire de l'éclipse du 11/08/1999", .border = rt::Border::FixedToolWindow,
                            .clientWidth = 9345, .clientHeight = 6555, .backColor = 0x00000000})
    {
    }
};
