#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmRebours final : public PlaceholderWindow<FrmRebours> {
public:
    FrmRebours()
        : PlaceholderWindow({.name = "FrmRebours", .caption = "Compte à rebours", .border = rt::Border::FixedSingle,
                            .clientWidth = 5910, .clientHeight = 3615, .backColor = 0x00800000})
    {
    }
};
