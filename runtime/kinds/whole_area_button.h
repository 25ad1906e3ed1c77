#pragma once
// A check box or option button that answers the mouse over its whole area,
// caption included, as the old platform's did.
#include <QPoint>

namespace rt {

template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace rt
