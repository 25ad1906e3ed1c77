// The velocity table beside the texts of the velocity-by-medium window: a
// white sheet in a grey frame, two columns, one row per medium in the order
// of the window's list.
#include "resources/art/conv_pictures.h"
#include "resources/art/canvas.h"

#include <QFont>
#include <QPainter>
#include <array>

namespace art::conv {
namespace {

constexpr int kWidth = 202;
constexpr int kHeight = 167;
constexpr int kFrame = 5;
constexpr int kHeader = 27;
constexpr int kSplit = 72;   // where the velocity column starts

struct Row {
    const char* medium;
    const char* velocity;
};
constexpr std::array<Row, 5> kRows = {{
    {"Vide", "299 792,458"},
    {"Air", "299 710,636"},
    {"Eau", "225 674,125"},
    {"Verre", "180 547,632"},
    {"Diamant", "123 587,924"},
}};

QFont tableFont(bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(bold);
    // Sharp pixels, like the system font of the time, for the figures. Bold
    // at this size drawn sharp runs its letters together ("km/s" reads as
    // "kmVs"): the heading is smoothed.
    if (!bold)
        f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

QImage velocityTable()
{
    QImage img = blank(QSize(kWidth, kHeight));
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&img);

    // The frame: a raised grey border with the sheet sunk into it.
    const QRect all(0, 0, kWidth, kHeight);
    p.setPen(Qt::white);
    p.drawLine(all.topLeft(), all.topRight() - QPoint(1, 0));
    p.drawLine(all.topLeft(), all.bottomLeft() - QPoint(0, 1));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(all.bottomLeft(), all.bottomRight());
    p.drawLine(all.topRight(), all.bottomRight());
    const QRect sheet = all.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(sheet.topLeft() - QPoint(1, 1), sheet.topRight() + QPoint(0, -1));
    p.drawLine(sheet.topLeft() - QPoint(1, 1), sheet.bottomLeft() + QPoint(-1, 0));
    p.setPen(Qt::white);
    p.drawLine(sheet.bottomLeft() + QPoint(-1, 1), sheet.bottomRight() + QPoint(1, 1));
    p.drawLine(sheet.topRight() + QPoint(1, -1), sheet.bottomRight() + QPoint(1, 1));
    p.fillRect(sheet, Qt::white);

    // The heading row on a light grey band.
    const QRect head(sheet.left(), sheet.top(), sheet.width(), kHeader);
    p.fillRect(head, QColor(0xE0, 0xE0, 0xE0));
    const int rowHeight = (sheet.height() - kHeader) / int(kRows.size());
    const int split = sheet.left() + kSplit;

    p.setPen(Qt::black);
    p.drawLine(sheet.left(), head.bottom() + 1, sheet.right(), head.bottom() + 1);
    p.drawLine(split, sheet.top(), split, sheet.bottom());
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    for (int i = 1; i < int(kRows.size()); ++i) {
        const int y = head.bottom() + 1 + i * rowHeight;
        p.drawLine(sheet.left() + 3, y, sheet.right() - 3, y);
    }

    p.setPen(Qt::black);
    p.setFont(tableFont(true));
    p.drawText(QRect(sheet.left(), head.top(), kSplit, kHeader), Qt::AlignCenter, QStringLiteral("Milieu"));
    p.drawText(QRect(split + 1, head.top(), sheet.right() - split, kHeader), Qt::AlignCenter,
               QStringLiteral("Vitesse en km/s"));
    p.setFont(tableFont(false));
    for (int i = 0; i < int(kRows.size()); ++i) {
        const int top = head.bottom() + 2 + i * rowHeight;
        p.drawText(QRect(sheet.left() + 8, top, kSplit - 8, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(kRows[std::size_t(i)].medium));
        p.drawText(QRect(split + 4, top, sheet.right() - split - 14, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8(kRows[std::size_t(i)].velocity));
    }
    return img;
}

} // namespace art::conv
