// The countdown's two picture buttons, raised and pressed: the thumbnail of
// the path map and the way back. The pressed look inverts the bevel and
// moves the drawing one pixel down and to the right, as push buttons did.
#include "resources/art/bevel.h"
#include "resources/art/rebours_pictures.h"
#include "resources/art/shell_paint.h"

#include <QPainterPath>
#include <array>

namespace art::rebours {
namespace {


// The bevel goes on last, pixel-exact, over whatever was drawn smooth.
void bevel(QImage& img, bool pressed)
{
    QPainter p(&img);
    const QRect outer(QPoint(0, 0), img.deviceIndependentSize().toSize());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (pressed) {
        ring(p, outer, kDarkShadow, kHighlight);
        ring(p, inner, kShadow, kLight);
    } else {
        ring(p, outer, kHighlight, kDarkShadow);
        ring(p, inner, kLight, kShadow);
    }
}

// ---- the map thumbnail ----

struct Geo {
    double lon, lat;
};

// Northern France and the south of England, in degrees.
constexpr std::array<Geo, 29> kFrance = {{
    {-1.2, 46.2}, {-2.0, 46.8}, {-2.3, 47.1}, {-2.8, 47.5}, {-3.5, 47.7}, {-4.4, 47.8}, {-4.5, 48.1},
    {-4.8, 48.4}, {-4.2, 48.7}, {-3.5, 48.8}, {-2.7, 48.5}, {-2.0, 48.6}, {-1.5, 48.65}, {-1.6, 49.2},
    {-1.9, 49.7}, {-1.3, 49.7}, {-1.1, 49.35}, {-0.2, 49.3}, {0.2, 49.45}, {0.1, 49.65}, {0.6, 49.86},
    {1.4, 50.1}, {1.6, 50.4}, {1.6, 50.9}, {2.5, 51.1}, {3.4, 51.4}, {4.0, 51.9}, {4.5, 52.3}, {4.8, 52.9},
}};
constexpr std::array<Geo, 20> kEngland = {{
    {-4.5, 52.3}, {-5.2, 51.7}, {-4.3, 51.6}, {-3.5, 51.5}, {-3.0, 51.2}, {-4.2, 51.0}, {-5.0, 50.4},
    {-5.7, 50.05}, {-5.0, 50.0}, {-4.2, 50.35}, {-3.4, 50.6}, {-3.0, 50.7}, {-2.0, 50.6}, {-1.3, 50.8},
    {-0.8, 50.75}, {0.3, 50.75}, {1.0, 50.95}, {1.4, 51.35}, {0.8, 51.45}, {1.7, 52.5},
}};
// The middle of the path of totality, from Cornwall across Picardy and Lorraine.
constexpr std::array<Geo, 9> kTotality = {{
    {-7.0, 50.2}, {-5.0, 50.1}, {-2.5, 49.95}, {0.5, 49.75}, {2.5, 49.5}, {4.5, 49.25}, {6.5, 49.0},
    {8.5, 48.7}, {10.0, 48.5},
}};

QPointF onThumb(Geo g)
{
    // Longitude -6 to 9 over the 47 pixels inside the frame, latitude 52.2 to 46.2 over 28.
    return QPointF(4 + (g.lon + 6.0) / 15.0 * 47.0, 4 + (52.2 - g.lat) / 6.0 * 28.0);
}

template <std::size_t N>
QPainterPath polyline(const std::array<Geo, N>& points)
{
    QPainterPath path(onThumb(points[0]));
    for (std::size_t i = 1; i < N; ++i)
        path.lineTo(onThumb(points[i]));
    return path;
}

QImage mapThumbnail(bool pressed)
{
    QImage img = shell::supersampled(QSize(55, 36), QSizeF(55, 36), kFace, 4, [pressed](QPainter& p) {
        if (pressed)
            p.translate(1, 1);
        const QRectF screen(3, 3, 49, 30);
        p.save();
        p.setClipRect(pressed ? screen.adjusted(-1, -1, 0, 0) : screen);
        p.fillRect(QRectF(2, 2, 51, 32), Qt::black);
        // The band first: the coasts stay readable across it.
        p.setPen(QPen(QColor(0xFF, 0xE0, 0x00, 0xC0), 4.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(polyline(kTotality));
        p.setPen(QPen(QColor(0xFF, 0xFF, 0x80), 0.8));
        p.drawPath(polyline(kTotality));
        p.setPen(QPen(QColor(0x80, 0xC0, 0xFF), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(polyline(kFrance));
        p.drawPath(polyline(kEngland));
        p.restore();
    });
    // A dark frame around the little screen, sunk into the button face.
    {
        QPainter p(&img);
        const int d = pressed ? 1 : 0;
        p.fillRect(QRect(2 + d, 2 + d, 51 - d, 1), kShadow);
        p.fillRect(QRect(2 + d, 2 + d, 1, 32 - d), kShadow);
    }
    bevel(img, pressed);
    return img;
}

// ---- the way back ----

QImage backButton(bool pressed)
{
    QImage img = shell::supersampled(QSize(36, 36), QSizeF(36, 36), kFace, 4, [pressed](QPainter& p) {
        if (pressed)
            p.translate(1, 1);
        // A half turn over the top, ending in a head that points back down
        // on the left: the usual sign for going back.
        QPainterPath turn;
        turn.moveTo(25.5, 26);
        turn.lineTo(25.5, 17);
        turn.arcTo(QRectF(11.5, 10, 14, 14), 0, 180);
        const QPolygonF head({QPointF(6.0, 16.5), QPointF(17.0, 16.5), QPointF(11.5, 25.0)});
        const QColor relief(0xFF, 0xFF, 0xFF);
        const QColor ink(0x00, 0x40, 0x80);
        for (int pass = 0; pass < 2; ++pass) {
            const QPointF shift = pass == 0 ? QPointF(0.8, 0.8) : QPointF(0, 0);
            const QColor c = pass == 0 ? relief : ink;
            p.setPen(QPen(c, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(turn.translated(shift));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(head.translated(shift));
        }
    });
    bevel(img, pressed);
    return img;
}

} // namespace

QImage mapThumb() { return mapThumbnail(false); }
QImage mapThumbPressed() { return mapThumbnail(true); }
QImage backRaised() { return backButton(false); }
QImage backPressed() { return backButton(true); }

} // namespace art::rebours
