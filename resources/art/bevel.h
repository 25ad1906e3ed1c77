#pragma once
// The three-dimensional edges of the old desktop, shared by every picture of
// a button: its five greys and one ring of a bevel.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace art {

inline const QColor kFace{0xC0, 0xC0, 0xC0};
inline const QColor kHighlight{0xFF, 0xFF, 0xFF};
inline const QColor kLight{0xDF, 0xDF, 0xDF};
inline const QColor kShadow{0x80, 0x80, 0x80};
inline const QColor kDarkShadow{0x00, 0x00, 0x00};

// One ring of a bevel: top and left edges in one colour, bottom and right in the other.
inline void ring(QPainter& p, QRect r, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// The two-ring edge of a button at rest, and of one held down.
inline void raisedEdge(QPainter& p, QRect r)
{
    ring(p, r, kHighlight, kDarkShadow);
    ring(p, r.adjusted(1, 1, -1, -1), kLight, kShadow);
}

inline void pressedEdge(QPainter& p, QRect r)
{
    ring(p, r, kShadow, kHighlight);
    ring(p, r.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}

} // namespace art
