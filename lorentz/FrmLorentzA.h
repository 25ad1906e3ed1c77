#pragma once
// (This window's control table and procedures are being written.)
#include "runtime/program.h"

class FrmLorentzA final : public rt::FormOf<FrmLorentzA> {
public:
    FrmLorentzA()
        : FormOf({.name = "FrmLorentzA", .caption = "Théorie de Lorentz", .border = rt::Border::None,
                  .clientWidth = 6750, .clientHeight = 4710})
    {
    }
};
