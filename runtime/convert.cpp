#include "runtime/convert.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace rt {
namespace {

QChar& separatorSlot()
{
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
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");

    char buf[64];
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
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0')
        digitsOnly.pop_back();

    std::string out;
    if (exponent >= digits || exponent < -4) {
        out = digitsOnly.substr(0, 1);
        if (digitsOnly.size() > 1)
            out += "." + digitsOnly.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ebuf;
    } else if (exponent < 0) {
        out = "0." + std::string(size_t(-exponent - 1), '0') + digitsOnly;
    } else {
        const size_t intLen = size_t(exponent) + 1;
        if (digitsOnly.size() <= intLen)
            out = digitsOnly + std::string(intLen - digitsOnly.size(), '0');
        else
            out = digitsOnly.substr(0, intLen) + "." + digitsOnly.substr(intLen);
    }
    if (negative)
        out.insert(out.begin(), '-');
    QString text = QString::fromLatin1(out.c_str());
    text.replace(QChar('.'), decimalSeparator());
    return text;
}

} // namespace

QChar decimalSeparator() { return separatorSlot(); }
void setDecimalSeparator(QChar sep) { separatorSlot() = sep; }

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
    if (s.back() == '.')
        s.pop_back();
    return std::strtod(s.c_str(), nullptr);
}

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
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            s += t[i++].toLatin1();
    }
    if (i != n)
        return std::nullopt;
    const double v = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

QString str(double value) { return format(value, 15); }
QString strSingle(float value) { return format(double(value), 7); }

double truncate(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}

} // namespace rt
