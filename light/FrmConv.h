#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmConv final : public PlaceholderWindow<FrmConv> {
public:
    FrmConv()
        : PlaceholderWindow({.name = "FrmConv", .caption = "Conversion sidérale", .border = rt::Border::FixedSingle,
                            .clientWidth = 5595, .clientHeight = 3525})
    {
    }
};
