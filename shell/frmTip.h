#pragma once
// (This window's control table and procedures are being written.)
#include "runtime/program.h"

class frmTip final : public rt::FormOf<frmTip> {
public:
    frmTip()
        : FormOf({.name = "frmTip", .caption = "Le truc du jour", .border = rt::Border::FixedSingle,
                  .clientWidth = 5955, .clientHeight = 2655})
    {
    }
};
