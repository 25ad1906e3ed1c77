#pragma once
// Numbers and text, the way the windows read and write them.
//
// Two readers exist on purpose: the lenient one knows only "." as decimal
// point and never fails; the strict one follows the system's decimal
// separator and reports text that is not a number.
#include <QString>
#include <optional>

namespace rt {

// The system's decimal separator, decided once from the user's locale.
QChar decimalSeparator();

// Another separator for as long as it lives: for checking the conversions
// themselves under both kinds of system in one run.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(QChar sep);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    QChar previous_;
};

// Reads an optional leading "-", digits, and "." with more digits; stops at the
// first other character. Empty or non-numeric text gives 0.
double val(const QString& text);

// Follows the system's decimal separator; surrounding blanks are allowed, an
// exponent is allowed; anything else is a failure.
std::optional<double> toDouble(const QString& text);

// Number-to-text: 15 significant digits for a double, 7 for a single; no
// trailing zeros, "0" before the separator below 1, E notation from 10^15
// (10^7 for a single's 7 digits) and below 10^-4.
QString str(double value);
QString strSingle(float value);

// Int(x * 10^k) / 10^k, Int being the greatest whole number not above.
double truncate(double x, int decimals);

} // namespace rt
