#include "runtime/convert.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace rt {
namespace {

QChar& separatorSlot()
{
    // The lambda runs once; an empty locale decimal point falls back to ".".
    static QChar sep = [] {
        const QString dp = QLocale::system().decimalPoint();
        return dp.isEmpty() ? QChar('.') : dp.front();
    }();
    return sep;
}

// Formats with `digits` significant digits in the style of the old runtime:
// "1.00353168E+15", "0.866", "-9.4281", "1E-05".
QString format(double value, int digits)
{
    // NaN prints as "0", just like zero.
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");

    char buf[64];
    // Asking for digits - 1 places after the point yields exactly `digits` significant digits.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    std::string sci(buf, res.ptr);
    // sci looks like "-1.2345600000000e+15"; split mantissa and exponent.
    const auto epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    const int exponent = std::stoi(sci.substr(epos + 1));

    const bool negative = mant[0] == '-';
    if (negative)
        mant.erase(0, 1);
    std::string digitsOnly;
    for (char c : mant)
        if (c != '.')
            digitsOnly += c;
    // Trailing zeros go, but at least one digit stays, so "1.000" becomes "1".
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0')
        digitsOnly.pop_back();

    std::string out;
    // str(1.00353168e15) has exponent 15, which is at least 15, giving "1.00353168E+15";
    // strSingle(1e-5) has exponent -5, below -4, giving "1E-05".
    if (exponent >= digits || exponent < -4) {
        out = digitsOnly.substr(0, 1);
        if (digitsOnly.size() > 1)
            out.append(1, '.').append(digitsOnly, 1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ebuf;
    } else if (exponent < 0) {
        // For 0.000123 the exponent is -4, giving "0." + "000" + "123".
        out = "0." + std::string(size_t(-exponent - 1), '0') + digitsOnly;
    } else {
        // 123.45 has digits "12345" and exponent 2, so intLen is 3 and it prints "123.45"; 1200
        // has digits "12" and intLen 4, so it is padded to "1200".
        const size_t intLen = size_t(exponent) + 1;
        if (digitsOnly.size() <= intLen)
            out = digitsOnly + std::string(intLen - digitsOnly.size(), '0');
        else
            out = digitsOnly.substr(0, intLen) + "." + digitsOnly.substr(intLen);
    }
    if (negative)
        out.insert(out.begin(), '-');
    QString text = QString::fromLatin1(out.c_str());
    // The separator is swapped only at the end, so every branch shares it.
    text.replace(QChar('.'), decimalSeparator());
    return text;
}

// Whether the unsigned decimal text stands for a number of at least 1: the
// position of its first significant digit, moved by the exponent.
bool magnitudeAboveOne(std::string_view s)
{
    // For "0.05e3", the zero after the point makes place -1, the 5 leaves it there, and the
    // exponent 3 gives 2 > 0, so true, as for 50.
    long long place = 0;   // decimal exponent of the first significant digit, plus one
    bool seenPoint = false, seenDigit = false;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            seenPoint = true;
        } else if (!seenDigit && s[i] == '0') {
            if (seenPoint)
                --place;
        } else {
            seenDigit = true;
            if (!seenPoint)
                ++place;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        ++i;
        const bool negExp = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000LL);
        if (negExp)
            exponent = -exponent;
    }
    return place + exponent > 0;
}

// Reads text already cut to [-]digits[.digits][e[+-]digits] with "." as the
// point, whatever the C library's locale says (the program runs under the
// user's locale, where strtod would stop at the point). Out of range reads
// as strtod answers: an infinity on overflow, zero on underflow.
double readDecimal(std::string_view s)
{
    const bool negative = !s.empty() && s.front() == '-';
    // The sign is stripped first because from_chars does not accept a leading "+".
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)end;
    // On a range error from_chars leaves v unset, so the magnitude decides: at least one means
    // overflow and an infinity, otherwise underflow and zero.
    if (ec == std::errc::result_out_of_range)
        v = magnitudeAboveOne(s) ? HUGE_VAL : 0.0;
    return negative ? -v : v;
}

} // namespace

QChar decimalSeparator() { return separatorSlot(); }

// Calling separatorSlot here settles the system separator before it is replaced, so the destructor
// restores that value.
ScopedDecimalSeparator::ScopedDecimalSeparator(QChar sep) : previous_(separatorSlot())
{
    separatorSlot() = sep;
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() { separatorSlot() = previous_; }

// No leading blanks, no "+" and no exponent: val("12.5abc") gives 12.5, and val("-") or val("-.")
// gives 0 because there are no digits.
double val(const QString& text)
{
    std::string s;
    int i = 0;
    const int n = int(text.size());
    if (i < n && text[i] == QChar('-'))
        s += text[i++].toLatin1();
    bool anyDigit = false;
    while (i < n && text[i] >= QChar('0') && text[i] <= QChar('9')) {
        s += text[i++].toLatin1();
        anyDigit = true;
    }
    if (i < n && text[i] == QChar('.')) {
        s += '.';
        ++i;
        while (i < n && text[i] >= QChar('0') && text[i] <= QChar('9')) {
            s += text[i++].toLatin1();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    // A trailing point, as in "5.", is dropped before parsing.
    if (s.back() == '.')
        s.pop_back();
    return readDecimal(s);
}

// Under a "," separator, " 1,5 " gives 1.5, while "1.5" fails because the "." is left unread.
std::optional<double> toDouble(const QString& text)
{
    const QString t = text.trimmed();
    const QChar sep = decimalSeparator();
    std::string s;
    int i = 0;
    const int n = int(t.size());
    auto isDigit = [&](int k) { return k < n && t[k] >= QChar('0') && t[k] <= QChar('9'); };
    if (i < n && (t[i] == QChar('-') || t[i] == QChar('+')))
        s += t[i++].toLatin1();
    bool anyDigit = false;
    while (isDigit(i)) {
        s += t[i++].toLatin1();
        anyDigit = true;
    }
    if (i < n && t[i] == sep) {
        s += '.';
        ++i;
        while (isDigit(i)) {
            s += t[i++].toLatin1();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (t[i] == QChar('E') || t[i] == QChar('e'))) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == QChar('-') || t[i] == QChar('+')))
            s += t[i++].toLatin1();
        // An exponent with no digits, as in "1e" or "1e+", fails.
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            s += t[i++].toLatin1();
    }
    if (i != n)
        return std::nullopt;
    const double v = readDecimal(s);
    // Overflow to infinity is reported as a failure; underflow reads as 0.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

QString str(double value) { return format(value, 15); }
QString strSingle(float value) { return format(double(value), 7); }

// floor rounds toward minus infinity, so truncate(-1.25, 1) is floor(-12.5) / 10 = -1.3.
double truncate(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}

} // namespace rt
