#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class frmSoleil final : public PlaceholderWindow<frmSoleil> {
public:
    frmSoleil()
        : PlaceholderWindow({.name = "frmSoleil", .caption = "Apercu de l'éclipse", .border = rt::Border::FixedSingle,
                            .clientWidth = 3900, .clientHeight = 2865})
    {
    }
};
