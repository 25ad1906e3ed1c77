// The lab window's background: a sheet of school exercise paper with the
// French ruling (a fine line every 2 mm, a stronger one every 8 mm, squares of
// 8 mm) and a red margin, on which the lesson has been written by hand.
#include "resources/art/lorentz_handwriting.h"
#include "resources/art/canvas.h"
#include "resources/art/lorentz_pictures.h"

#include <QPainter>

namespace art::lorentz {
namespace {

constexpr QSize kSize(451, 325);
constexpr int kFine = 8;          // one interline
constexpr int kSquare = 4 * kFine; // one square
// Columns line up with the margin, which falls 40 px inside the visible window.
constexpr int kMarginX = 47;

const QColor kPaper(0xFD, 0xFD, 0xF8);
const QColor kFineLine(0xDE, 0xE6, 0xF5);
const QColor kStrongLine(0xA2, 0xB4, 0xE2);
const QColor kColumnLine(0xBC, 0xCA, 0xEC);
const QColor kMargin(0xE4, 0x5A, 0x66);
const QColor kMarginBleed(0xF4, 0xB8, 0xBE);

void rule(QPainter& p)
{
    // Lines sit on whole pixels and stay one pixel wide: printed ruling is crisp.
    for (int y = kFine; y < kSize.height(); y += kFine)
        if (y % kSquare != 0)
            p.fillRect(0, y, kSize.width(), 1, kFineLine);
    for (int x = kMarginX % kSquare; x < kSize.width(); x += kSquare)
        p.fillRect(x, 0, 1, kSize.height(), kColumnLine);
    for (int y = kSquare; y < kSize.height(); y += kSquare)
        p.fillRect(0, y, kSize.width(), 1, kStrongLine);
    p.fillRect(kMarginX - 1, 0, 1, kSize.height(), kMarginBleed);
    p.fillRect(kMarginX, 0, 1, kSize.height(), kMargin);
    p.fillRect(kMarginX + 1, 0, 1, kSize.height(), kMarginBleed);
}

} // namespace

QImage paper()
{
    QImage img = blank(kSize);
    img.fill(kPaper);
    QPainter p(&img);
    rule(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    writeTitle(p);
    writeCornerNotes(p);
    return img;
}

} // namespace art::lorentz
