#include "runtime/label_layout.h"

#include <QFontMetrics>
#include <algorithm>

namespace rt {

namespace {

// Whether a text fits in `width` pixels. A long text is judged by a prefix
// first: no character is narrower than a pixel, so a prefix of width + 1
// characters that overflows means the whole does, and measuring a whole
// megabyte-long word takes a tenth of a second.
bool fits(const QFontMetrics& fm, const QString& text, int width)
{
    const qsizetype prefix = qsizetype(std::max(width, 0)) + 1;
    if (text.size() > prefix && fm.horizontalAdvance(text.left(prefix)) > width)
        return false;
    return fm.horizontalAdvance(text) <= width;
}

// Lays out one paragraph (no line ends in it), appending its lines to `out`
// until `out` holds `maxLines` lines (all of them when maxLines < 0).
void wrapParagraph(QStringView para, const QFontMetrics& fm, int width, int maxLines, QStringList& out)
{
    const auto full = [&] { return maxLines >= 0 && out.size() >= maxLines; };
    QString line;
    qsizetype i = 0;
    const qsizetype n = para.size();
    bool any = false;
    while (i < n && !full()) {
        if (para[i] == QLatin1Char(' ')) {
            QString cand = line + QLatin1Char(' ');
            if (line.isEmpty() || fits(fm, cand, width)) {
                line = std::move(cand);
            } else {
                // The blank that does not fit ends the line; the run goes on below.
                out << line;
                line.clear();
            }
            ++i;
            continue;
        }
        qsizetype j = para.indexOf(QLatin1Char(' '), i);
        if (j < 0)
            j = n;
        const QStringView word = para.mid(i, j - i);
        // After a run of blanks, laid out to push the next words onto a
        // line of their own, a word needs a blank's width to spare: the
        // stand-in font is not the old one to the pixel.
        const bool afterRun = i >= 2 && para[i - 1] == QLatin1Char(' ') && para[i - 2] == QLatin1Char(' ');
        const int spare = afterRun ? fm.horizontalAdvance(QLatin1Char(' ')) : 0;
        QString cand = line;
        cand += word;
        if (line.isEmpty() || fits(fm, cand, width - spare)) {
            line = std::move(cand);
        } else {
            out << line;
            // A word wider than the label keeps a line of its own and is clipped there.
            line = word.toString();
        }
        i = j;
        any = true;
    }
    if ((!line.isEmpty() || !any) && !full())
        out << line;
}

} // namespace

QString visiblePart(const QString& line, const QFontMetrics& fm, int width, Qt::Alignment alignment)
{
    const qsizetype room = qsizetype(std::max(width, 0)) + 1;
    if (line.size() <= 2 * room)
        return line;
    if (alignment & Qt::AlignHCenter)
        return line.mid(line.size() / 2 - room, 2 * room);
    const QString part = alignment & Qt::AlignRight ? line.right(room) : line.left(room);
    return fm.horizontalAdvance(part) > width ? part : line;
}

QStringList wrapLabelText(const QString& text, const QFontMetrics& fm, int width, int maxLines)
{
    QStringList out;
    // Paragraphs end at CR LF, CR or LF.
    const QStringView all(text);
    qsizetype start = 0;
    for (;;) {
        qsizetype end = all.size();
        for (const QLatin1Char lineEnd : {QLatin1Char('\n'), QLatin1Char('\r')})
            if (const qsizetype at = all.indexOf(lineEnd, start); at >= 0 && at < end)
                end = at;
        wrapParagraph(all.mid(start, end - start), fm, width, maxLines, out);
        if (end >= all.size() || (maxLines >= 0 && out.size() >= maxLines))
            break;
        start = end + (all[end] == QLatin1Char('\r') && end + 1 < all.size() && all[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    return out;
}

} // namespace rt
