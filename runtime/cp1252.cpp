/*
 * Converts between Windows-1252 bytes and Qt characters. Codes 0x80 to 0x9F with a table entry map
 * through kHigh, and every other code maps to the same Unicode value. cp1252Code goes the other
 * way, searching that table for the character.
 */
#include "runtime/cp1252.h"

namespace rt {
namespace {
// 0x80..0x9F; 0 marks the five unassigned codes.
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

QChar cp1252Char(int code)
{
    if (code >= 0x80 && code <= 0x9F && kHigh[code - 0x80] != 0)
        return QChar(kHigh[code - 0x80]);
    // Unassigned codes fall through to the same value; the mask keeps only the low byte of larger
    // inputs.
    return QChar(char16_t(code & 0xFF));
}

QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += cp1252Char(static_cast<unsigned char>(b));
    return out;
}

QStringList cp1252Lines(const QByteArray& data)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    qsizetype i = 0;
    // A CR LF pair ends one line only. A final line end adds no empty line, while "a\n\nb" gives
    // "a", "" and "b".
    while (i < n) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines << fromCp1252(data.mid(start, i - start));
            if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines << fromCp1252(data.mid(start));
    return lines;
}

int cp1252Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u && u != 0)
            return 0x80 + i;
    // Characters from 0x80 to 0x9F that are not in the table, and anything above 0xFF that is not
    // in it, have no code.
    return -1;
}
} // namespace rt
