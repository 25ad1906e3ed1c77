#pragma once
// (This window's control table and procedures are being written.)
#include "runtime/program.h"

class frmAide final : public rt::FormOf<frmAide> {
public:
    frmAide()
        : FormOf({.name = "frmAide", .caption = "Form2", .border = rt::Border::None,
                  .clientWidth = 1680, .clientHeight = 2430})
    {
    }
};
