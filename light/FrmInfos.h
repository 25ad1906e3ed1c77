#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmInfos final : public PlaceholderWindow<FrmInfos> {
public:
    FrmInfos()
        : PlaceholderWindow({.name = "FrmInfos", .caption = "Informations sur la lumière", .border = rt::Border::FixedToolWindow,
                            .clientWidth = 6075, .clientHeight = 3930, .backColor = 0x00C0C0C0})
    {
    }
};
