#pragma once
// How a label's caption falls into lines, the way the old platform wrapped it.
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace rt {

// Lays out a label's caption: at word boundaries, a run of blanks wrapping
// like text, so that blanks can push the next words onto a line of their own;
// a word wider than the label keeps a line of its own, to be clipped there.
// Stops after `maxLines` lines (all lines when negative), so the time it takes
// follows what shows, not the length of the text.
QStringList wrapLabelText(const QString& text, const QFontMetrics& fm, int width, int maxLines = -1);

// The part of a laid-out line that can show in `width` pixels with the given
// horizontal alignment: a word much wider than the label is drawn only where
// it shows.
QString visiblePart(const QString& line, const QFontMetrics& fm, int width, Qt::Alignment alignment);

} // namespace rt
