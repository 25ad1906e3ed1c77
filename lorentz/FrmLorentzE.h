#pragma once
// (This window's control table and procedures are being written.)
#include "runtime/program.h"

class FrmLorentzE final : public rt::FormOf<FrmLorentzE> {
public:
    FrmLorentzE()
        : FormOf({.name = "FrmLorentzE", .caption = "Explication brève", .border = rt::Border::FixedSingle,
                  .clientWidth = 4245, .clientHeight = 4335})
    {
    }
};
