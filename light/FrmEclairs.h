#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmEclairs final : public PlaceholderWindow<FrmEclairs> {
public:
    FrmEclairs()
        : PlaceholderWindow({.name = "FrmEclairs", .caption = "Expérience des éclairs...", .border = rt::Border::FixedSingle,
                            .clientWidth = 4590, .clientHeight = 2970})
    {
    }
};
