#include "tests/fuzz/readers_target.h"

#include "runtime/convert.h"
#include "runtime/cp1252.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

const uint8_t* g_data = nullptr;
size_t g_size = 0;

[[noreturn]] void broken(const std::string& what)
{
    std::fprintf(stderr, "fuzz: %s\nfuzz: input (%zu bytes): ", what.c_str(), g_size);
    for (size_t i = 0; i < g_size; ++i)
        std::fprintf(stderr, "%02x", g_data[i]);
    std::fprintf(stderr, "\n");
    std::abort();
}

std::string show(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string show(const std::optional<double>& v) { return v ? show(*v) : std::string("(refused)"); }

// The double nearest to the decimal number `digits` significant digits of
// `x` write, or nothing when that number lies beyond the doubles.
std::optional<double> nearestAtPrecision(double x, int digits)
{
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    double v = 0;
    const auto r = std::from_chars(buf, w.ptr, v);
    if (r.ec == std::errc::result_out_of_range)
        return std::nullopt;
    return v;
}

std::optional<float> nearestSingleAtPrecision(float x)
{
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 6);
    float v = 0;
    const auto r = std::from_chars(buf, w.ptr, v);
    if (r.ec == std::errc::result_out_of_range)
        return std::nullopt;
    return v;
}

// The writer's text: "-", digits with at most one separator, an optional
// exponent "E+dd" / "E-dd", at most `digits` significant digits and no
// trailing zero after the separator.
void checkShape(const QString& text, int digits, QChar sep)
{
    const std::string t = text.toStdString();
    size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    int significant = 0;
    bool leading = true, afterSep = false;
    std::string fraction;
    for (; i < t.size() && t[i] != 'E'; ++i) {
        const char c = t[i];
        if (QChar(QLatin1Char(c)) == sep && !afterSep) {
            afterSep = true;
            continue;
        }
        if (c < '0' || c > '9')
            broken("the writer wrote \"" + t + "\"");
        if (afterSep)
            fraction += c;
        leading = leading && c == '0';
        if (!leading)
            ++significant;
    }
    if (significant > digits)
        broken("the writer wrote more than " + std::to_string(digits) + " digits: \"" + t + "\"");
    if (afterSep && (fraction.empty() || fraction.back() == '0'))
        broken("the writer wrote a trailing zero or separator: \"" + t + "\"");
    if (i < t.size()) {
        const std::string e = t.substr(i);
        if (e.size() < 4 || (e[1] != '+' && e[1] != '-') ||
            e.find_first_not_of("0123456789", 2) != std::string::npos)
            broken("the writer wrote the exponent \"" + e + "\"");
    }
}

// Writing a finite number and reading the text back with the strict
// conversion gives the double nearest to the number cut to the writer's
// precision; a text whose number lies beyond the doubles is refused.
void checkRoundTrip(double x, bool single, QChar sep)
{
    const int digits = single ? 7 : 15;
    const QString text = single ? rt::strSingle(float(x)) : rt::str(x);
    checkShape(text, digits, sep);
    const std::optional<double> back = rt::toDouble(text);
    const std::optional<double> want = nearestAtPrecision(x, digits);
    if (back.has_value() != want.has_value() || (back && *back != *want))
        broken((single ? "strSingle(" : "str(") + show(x) + ") = \"" + text.toStdString() + "\" reads back as " +
               show(back) + ", not " + show(want));
    if (single && back) {
        // Held in a single again, it is the single nearest to the text.
        const std::optional<float> wantSingle = nearestSingleAtPrecision(float(x));
        if (!wantSingle || float(*back) != *wantSingle)
            broken("strSingle(" + show(x) + ") read back into a single is " + show(double(float(*back))));
    }
}

// The strict conversion, when it takes a text, takes the number the text
// says: blanks around it, the separator for the point, an optional exponent.
void checkStrict(const QString& text, QChar sep)
{
    const std::optional<double> got = rt::toDouble(text);
    if (!got)
        return;
    if (!std::isfinite(*got))
        broken("the strict conversion read \"" + text.toStdString() + "\" as " + show(*got));
    std::string plain;
    for (QChar c : text.trimmed()) {
        if (c == sep)
            plain += '.';
        else if (c.unicode() < 0x80)
            plain += char(c.unicode());
        else
            broken("the strict conversion took the character U+" + std::to_string(c.unicode()));
    }
    if (!plain.empty() && plain[0] == '+')
        plain.erase(0, 1);
    double want = 0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), want);
    // A number too small for a double reads as zero or the nearest subnormal.
    const bool underflow = r.ec == std::errc::result_out_of_range && std::fabs(*got) < 1e-300;
    if (!underflow && (r.ec != std::errc() || r.ptr != plain.data() + plain.size()))
        broken("the strict conversion took \"" + text.toStdString() + "\", which is no number");
    if (!underflow && want != *got)
        broken("the strict conversion read \"" + text.toStdString() + "\" as " + show(*got) + ", not " + show(want));
}

// The lenient reader reads the longest leading "-digits.digits" and never fails.
void checkLenient(const QString& text)
{
    const double got = rt::val(text);
    if (std::isnan(got))
        broken("the lenient reader read \"" + text.toStdString() + "\" as NaN");
    std::string prefix;
    int i = 0;
    const int n = int(text.size());
    if (i < n && text[i] == QLatin1Char('-'))
        prefix += text[i++].toLatin1();
    bool any = false;
    auto digitsAt = [&] {
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            prefix += text[i++].toLatin1();
            any = true;
        }
    };
    digitsAt();
    if (i < n && text[i] == QLatin1Char('.')) {
        prefix += '.';
        ++i;
        digitsAt();
    }
    double want = 0;
    if (any) {
        std::string number = prefix;
        if (number.back() == '.')
            number.pop_back();
        const bool negative = number[0] == '-';
        const char* first = number.data() + (negative ? 1 : 0);
        if (*first == '.')
            number.insert(size_t(first - number.data()), "0"), first = number.data() + (negative ? 1 : 0);
        const auto r = std::from_chars(number.data(), number.data() + number.size(), want);
        if (r.ec == std::errc::result_out_of_range)
            return;   // beyond the doubles: any reading but NaN will do
    }
    if (got != want)
        broken("the lenient reader read \"" + text.toStdString() + "\" as " + show(got) + ", not " + show(want));
}

// The lines: as many as the line ends say, no line end inside, and every byte
// but CR and LF is in them, decoded (the five codes that Windows-1252 leaves
// unassigned aside).
void checkLines(const QByteArray& bytes)
{
    const QStringList lines = rt::cp1252Lines(bytes);
    qsizetype ends = 0;
    QByteArray content;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            ++ends;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            content += c;
        }
    }
    const bool tail = !bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n';
    if (lines.size() != ends + (tail ? 1 : 0))
        broken("the line reader found " + std::to_string(lines.size()) + " lines");
    QByteArray again;
    for (const QString& line : lines) {
        for (QChar c : line) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                broken("the line reader left a line end inside a line");
            const int code = rt::cp1252Code(c);
            again += code >= 0 ? char(code) : char(c.unicode());
        }
    }
    if (again != content)
        broken("the line reader changed the text of the lines");
}

template <class T>
T load(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

void readers(const uint8_t* data, size_t size)
{
    g_data = data;
    g_size = size;
    if (size == 0)
        return;
    const QChar sep = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const rt::ScopedDecimalSeparator system(sep);
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;

    const QByteArray bytes(reinterpret_cast<const char*>(rest), qsizetype(n));
    std::u16string units(n / 2, u'\0');
    std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
    const QString texts[] = {QString::fromLatin1(bytes), QString::fromUtf8(bytes),
                             QString::fromUtf16(units.data(), qsizetype(units.size()))};
    for (const QString& t : texts) {
        checkStrict(t, sep);
        checkLenient(t);
    }
    checkLines(bytes);

    if (n >= sizeof(double)) {
        const double x = load<double>(rest);
        if (std::isfinite(x))
            checkRoundTrip(x, false, sep);
        else
            (void)rt::str(x);
    }
    if (n >= sizeof(float)) {
        const float f = load<float>(rest + n - sizeof(float));
        if (std::isfinite(f))
            checkRoundTrip(double(f), true, sep);
        else
            (void)rt::strSingle(f);
    }
}

} // namespace fuzz
