#pragma once
// This window is not built yet: it shows its caption and its size, and a way back.
#include "shell/placeholder_window.h"

class FrmBig final : public PlaceholderWindow<FrmBig> {
public:
    FrmBig()
        : PlaceholderWindow({.name = "FrmBig", .caption = "", .border = rt::Border::FixedDialog,
                            .clientWidth = 5865, .clientHeight = 5475, .backColor = 0x00C0C0C0})
    {
    }
};
