#include "runtime/label_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>
#include <utility>

namespace rt {

namespace {

// The width of a text when it fits in `limit` pixels, else some width over
// the limit. A long text is judged by a prefix first: no character is
// narrower than a pixel, so a prefix of limit + 1 characters that overflows
// means the whole does, and measuring a megabyte-long word takes a tenth of a
// second.
int widthWithin(const QFontMetrics& fm, const QString& text, int limit)
{
    const qsizetype prefix = qsizetype(std::max(limit, 0)) + 1;
    if (text.size() > prefix) {
        const int w = fm.horizontalAdvance(text.left(prefix));
        if (w > limit)
            return w;
    }
    return fm.horizontalAdvance(text);
}

// The line being filled and bounds of its width. Whether a piece (a blank or
// a word) still fits is first judged from the piece's own width: joining two
// texts changes the sum of their widths by rounding and kerning at the joint
// only, never by more than kJoint pixels. Only a close call measures the
// whole line, so laying out a paragraph shapes each word about once.
class FillingLine {
public:
    explicit FillingLine(const QFontMetrics& fm) : fm_(fm) {}

    bool isEmpty() const { return text_.isEmpty(); }

    // Adds the piece if the line is empty or the piece fits within `limit`.
    bool add(QStringView piece, int limit)
    {
        const qsizetype room = 2 * (qsizetype(std::max(limit, 0)) + 1);
        const bool shortPiece = piece.size() <= room;
        const int w = shortPiece ? fm_.horizontalAdvance(piece.toString()) : 0;
        if (text_.isEmpty()) {
            text_ = piece.toString();
            lo_ = shortPiece ? w : 0;
            hi_ = shortPiece ? w : kUnknown;
            return true;
        }
        if (shortPiece && hi_ != kUnknown && hi_ + w + kJoint <= limit) {
            text_ += piece;
            lo_ += w - kJoint;
            hi_ += w + kJoint;
            return true;
        }
        if (shortPiece && lo_ + w - kJoint > limit)
            return false;
        QString joined = text_;
        joined += piece;
        const int exact = widthWithin(fm_, joined, limit);
        if (exact > limit)
            return false;
        text_ = std::move(joined);
        lo_ = hi_ = exact;
        return true;
    }

    QString take()
    {
        lo_ = hi_ = 0;
        return std::exchange(text_, QString());
    }

private:
    static constexpr int kJoint = 3;
    static constexpr int kUnknown = std::numeric_limits<int>::max() / 2;
    const QFontMetrics& fm_;
    QString text_;
    int lo_ = 0, hi_ = 0;
};

// Lays out one paragraph (no line ends in it), appending its lines to `out`
// until `out` holds `maxLines` lines (all of them when maxLines < 0).
void wrapParagraph(QStringView para, const QFontMetrics& fm, int width, int maxLines, QStringList& out)
{
    const auto full = [&] { return maxLines >= 0 && out.size() >= maxLines; };
    FillingLine line(fm);
    qsizetype i = 0;
    const qsizetype n = para.size();
    bool any = false;
    while (i < n && !full()) {
        if (para[i] == QLatin1Char(' ')) {
            // The blank that does not fit ends the line; the run goes on below.
            if (!line.add(para.mid(i, 1), width))
                out << line.take();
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
        if (!line.add(word, width - spare)) {
            out << line.take();
            // A word wider than the label keeps a line of its own and is clipped there.
            line.add(word, width);
        }
        i = j;
        any = true;
    }
    if ((!line.isEmpty() || !any) && !full())
        out << line.take();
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
