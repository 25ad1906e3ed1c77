#pragma once
#include "runtime/kinds/lightweight.h"

namespace rt {

// A one-pixel line between its two ends.
class Line : public LightweightControl {
public:
    using LightweightControl::LightweightControl;
    void paint(QPainter& p) const override;
};

} // namespace rt
