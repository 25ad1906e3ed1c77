#pragma once
// The lab's arithmetic: the Lorentz factor with the speed of light taken as
// 300000 km/s, checked the way the lab checks its boxes. Kept apart from the
// window so each rule can be exercised on its own.
#include <QString>

namespace lorentz {

enum class Row {
    TimeOnBoard,   // a time on Earth given: how much passes on board
    TimeOnEarth,   // a time on board given: how much passes on Earth
};

// Either the text for the result label or the warning to show instead.
struct Outcome {
    QString result;
    QString warning;
    bool refused() const { return !warning.isEmpty(); }
};

// velocityText: the velocity box as typed (km/s); timeText: the row's time box (years).
Outcome compute(Row row, const QString& velocityText, const QString& timeText);

} // namespace lorentz
