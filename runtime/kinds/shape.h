#pragma once
#include "runtime/kinds/lightweight.h"

namespace rt {

// A rectangle or an oval, outlined, filled when the table says so.
class Shape : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    void paint(QPainter& p) const override;
};

} // namespace rt
