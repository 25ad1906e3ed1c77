#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmChoix final : public PlaceholderWindow<FrmChoix> {
public:
    FrmChoix()
        : PlaceholderWindow({.name = "FrmChoix", .caption = "Choix", .border = rt::Border::FixedSingle,
                            .clientWidth = 3720, .clientHeight = 3135})
    {
    }
};
