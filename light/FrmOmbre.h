#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmOmbre final : public PlaceholderWindow<FrmOmbre> {
public:
    FrmOmbre()
        : PlaceholderWindow({.name = "FrmOmbre", .caption = "Plus rapide que son ombre...", .border = rt::Border::Sizable,
                            .clientWidth = 4155, .clientHeight = 3150, .backColor = 0x00C0C0C0})
    {
    }
};
