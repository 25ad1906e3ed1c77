#pragma once
// (This window's control table and procedures are being written.)
#include "runtime/program.h"

class FrmAbout final : public rt::FormOf<FrmAbout> {
public:
    FrmAbout()
        : FormOf({.name = "FrmAbout", .caption = "A propos de Quorbel Lumivex", .border = rt::Border::FixedSingle,
                  .clientWidth = 4800, .clientHeight = 4470})
    {
    }
};
