// The map of the path of totality of 11 August 1999: the Channel and
// northern France in the flat colours of a 16-colour atlas bitmap, the band
// of totality with its central line, the minute marks of the shadow's
// passage, the towns, and two small suns as seen north and south of the band.
#include "resources/art/trajec_pictures.h"
#include "resources/art/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <vector>

namespace art::trajec {
namespace {

constexpr int kWidth = 623;
constexpr int kHeight = 236;

// A plain projection: degrees of longitude and latitude to pixels. The
// latitudes are squeezed a little so that Nantes and Lille both fit.
constexpr double kWest = -5.6;
constexpr double kNorth = 51.3;
constexpr double kPxPerLon = 43.0;
constexpr double kPxPerLat = 54.3;

QPointF at(double lon, double lat) { return {(lon - kWest) * kPxPerLon, (kNorth - lat) * kPxPerLat}; }

const QColor kSea(72, 136, 216);
const QColor kLand(255, 224, 168);
const QColor kCoast(0, 128, 0);
const QColor kBorder(0, 160, 64);
const QColor kRiver(48, 104, 200);
const QColor kBand(192, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kSeaInk(0, 48, 128);
const QColor kSun(255, 208, 0);
const QColor kMoon(40, 40, 72);
const QColor kWhite(255, 255, 255);

struct LonLat {
    double lon, lat;
};

QPolygonF polygon(std::initializer_list<LonLat> points)
{
    QPolygonF p;
    for (const LonLat& q : points)
        p << at(q.lon, q.lat);
    return p;
}

// The continent from the Scheldt to the Vendée, closed round the map's
// bottom and right edges.
QPolygonF continent()
{
    return polygon({
        {3.6, 51.45}, {3.3, 51.36}, {2.92, 51.23}, {2.55, 51.09}, {2.37, 51.05}, {1.86, 50.95}, {1.58, 50.87},
        {1.6, 50.72}, {1.58, 50.52}, {1.56, 50.38}, {1.66, 50.24}, {1.5, 50.18}, {1.38, 50.06}, {1.08, 49.93},
        {0.71, 49.87}, {0.37, 49.76}, {0.2, 49.71}, {0.07, 49.51}, {0.3, 49.45}, {0.23, 49.41}, {0.07, 49.36},
        {-0.25, 49.29}, {-0.45, 49.34}, {-0.75, 49.35}, {-1.05, 49.39}, {-1.2, 49.33}, {-1.27, 49.6},
        {-1.26, 49.69}, {-1.62, 49.65}, {-1.95, 49.72}, {-1.88, 49.53}, {-1.79, 49.37}, {-1.6, 49.05},
        {-1.6, 48.84}, {-1.5, 48.64}, {-1.85, 48.69}, {-2.02, 48.65}, {-2.32, 48.68}, {-2.75, 48.52},
        {-3.05, 48.79}, {-3.45, 48.83}, {-3.98, 48.72}, {-4.4, 48.66}, {-4.77, 48.51}, {-4.78, 48.36},
        {-4.5, 48.3}, {-4.6, 48.22}, {-4.35, 48.1}, {-4.73, 48.04}, {-4.37, 47.8}, {-3.9, 47.87},
        {-3.37, 47.72}, {-3.12, 47.48}, {-2.95, 47.55}, {-2.5, 47.5}, {-2.2, 47.27}, {-2.1, 47.12},
        {-2.05, 46.85}, {-1.9, 46.6},
        {9.5, 46.6}, {9.5, 51.6}, {3.6, 51.6},
    });
}

// Devon and Cornwall, Dorset and the south coast to Kent, closed over the top.
QPolygonF england()
{
    return polygon({
        {-2.9, 51.6}, {-3.0, 51.22}, {-3.47, 51.21}, {-3.83, 51.23}, {-4.12, 51.21}, {-4.2, 51.06},
        {-4.52, 51.02}, {-4.55, 50.83}, {-4.94, 50.54}, {-5.08, 50.42}, {-5.48, 50.21}, {-5.72, 50.06},
        {-5.2, 49.96}, {-5.05, 50.15}, {-4.45, 50.35}, {-4.14, 50.35}, {-3.64, 50.22}, {-3.5, 50.45},
        {-3.4, 50.62}, {-2.93, 50.72}, {-2.45, 50.61}, {-1.95, 50.6}, {-1.6, 50.73}, {-1.4, 50.8},
        {-1.1, 50.79}, {-0.79, 50.73}, {-0.14, 50.82}, {0.24, 50.74}, {0.58, 50.85}, {0.97, 50.91},
        {1.0, 51.0}, {1.18, 51.08}, {1.37, 51.14}, {1.44, 51.38}, {1.2, 51.6},
    });
}

std::vector<QPolygonF> islands()
{
    return {
        polygon({{-1.57, 50.67}, {-1.3, 50.77}, {-1.08, 50.68}, {-1.3, 50.575}}),   // Wight
        polygon({{-2.67, 49.43}, {-2.52, 49.5}, {-2.5, 49.42}}),                     // Guernsey
        polygon({{-2.25, 49.25}, {-2.02, 49.24}, {-2.03, 49.17}, {-2.22, 49.18}}),   // Jersey
        polygon({{-2.24, 49.71}, {-2.15, 49.73}, {-2.16, 49.70}}),                   // Alderney
        polygon({{-3.25, 47.38}, {-3.08, 47.33}, {-3.18, 47.28}, {-3.25, 47.31}}),   // Belle-Ile
    };
}

// Belgium and Luxembourg, then Germany down the Rhine.
QPolygonF frontier()
{
    return polygon({
        {2.55, 51.09}, {2.9, 50.7}, {3.25, 50.75}, {3.7, 50.32}, {4.2, 50.3}, {4.15, 49.98}, {4.85, 50.15},
        {4.85, 49.8}, {5.45, 49.5}, {5.8, 49.55}, {6.37, 49.47}, {6.72, 49.16}, {7.4, 49.17}, {8.2, 48.97},
        {7.8, 48.6}, {7.58, 48.1}, {7.55, 47.6},
    });
}

QPolygonF belgiumLuxembourg()
{
    return polygon({{5.8, 49.55}, {6.13, 49.85}, {6.0, 50.15}, {6.4, 50.33}, {6.0, 50.75}, {5.7, 50.76},
                    {5.9, 51.05}, {5.85, 51.4}});
}

std::vector<QPolygonF> rivers()
{
    return {
        polygon({{0.3, 49.45}, {0.75, 49.43}, {1.1, 49.43}, {1.3, 49.3}, {1.6, 49.07}, {2.0, 48.97},
                 {2.35, 48.86}, {2.9, 48.55}, {3.4, 48.45}, {4.1, 48.3}}),                            // Seine
        polygon({{-2.15, 47.28}, {-1.55, 47.22}, {-0.55, 47.47}, {0.7, 47.4}, {1.33, 47.58}, {1.9, 47.9},
                 {2.6, 47.62}, {3.0, 47.0}}),                                                       // Loire
        polygon({{1.6, 50.2}, {2.3, 49.9}, {2.9, 49.85}, {3.3, 49.8}}),                              // Somme
        polygon({{6.72, 49.16}, {6.18, 49.12}, {6.05, 48.85}, {6.18, 48.69}, {6.0, 48.4}}),           // Moselle
    };
}

// The central line of totality, west to east: where the Moon's shadow
// crossed each meridian.
double centralLatitude(double lon)
{
    constexpr std::array<LonLat, 8> line = {{
        {-6.5, 50.18}, {-4.0, 50.1}, {-1.6, 50.0}, {0.4, 49.88}, {2.3, 49.68}, {4.0, 49.4}, {6.2, 49.08},
        {9.6, 48.7},
    }};
    for (std::size_t i = 1; i < line.size(); ++i)
        if (lon <= line[i].lon) {
            const double t = (lon - line[i - 1].lon) / (line[i].lon - line[i - 1].lon);
            return line[i - 1].lat + t * (line[i].lat - line[i - 1].lat);
        }
    return line.back().lat;
}

constexpr double kHalfWidth = 0.55;   // degrees of latitude either side of the central line

QPolygonF bandLine(double offset)
{
    QPolygonF p;
    for (double lon = -6.0; lon <= 9.6; lon += 0.2)
        p << at(lon, centralLatitude(lon) + offset);
    return p;
}

QFont smallFont(int pixels, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A name written over the map with a one-pixel rim of land colour, so that
// it stays legible where it crosses a line.
void haloText(QPainter& p, QPoint baseline, const QString& text, const QColor& ink, const QColor& rim)
{
    p.setPen(rim);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                p.drawText(baseline + QPoint(dx, dy), text);
    p.setPen(ink);
    p.drawText(baseline, text);
}

enum class Side { Right, Left, Above, Below, BelowLeft };

struct Town {
    const char* name;
    double lon, lat;
    Side side;
};

void drawTowns(QPainter& p)
{
    const std::array<Town, 12> towns = {{
        {"Plymouth", -4.14, 50.37, Side::Above},
        {"Cherbourg", -1.62, 49.64, Side::Left},
        {"Rouen", 1.1, 49.44, Side::Right},
        {"Amiens", 2.3, 49.9, Side::Right},
        {"Lille", 3.06, 50.63, Side::Right},
        {"Paris", 2.35, 48.86, Side::Right},
        {"Arlon", 5.81, 49.68, Side::Right},
        {"Reims", 4.03, 49.26, Side::Right},
        {"Metz", 6.18, 49.12, Side::Right},
        {"Nancy", 6.18, 48.69, Side::Right},
        {"Strasbourg", 7.75, 48.58, Side::BelowLeft},
        {"Nantes", -1.55, 47.22, Side::Right},
    }};
    p.setFont(smallFont(11, true));
    const QFontMetrics fm(p.font());
    for (const Town& t : towns) {
        const QPoint c = at(t.lon, t.lat).toPoint();
        p.fillRect(QRect(c - QPoint(2, 2), QSize(5, 5)), kInk);
        p.fillRect(QRect(c - QPoint(1, 1), QSize(3, 3)), kWhite);
        const QString name = QString::fromLatin1(t.name);
        const int w = fm.horizontalAdvance(name);
        QPoint base;
        switch (t.side) {
        case Side::Right: base = c + QPoint(5, 4); break;
        case Side::Left: base = c + QPoint(-5 - w, 4); break;
        case Side::Above: base = c + QPoint(-w / 2, -5); break;
        case Side::Below: base = c + QPoint(-w / 2, 13); break;
        case Side::BelowLeft: base = c + QPoint(-w + 8, 14); break;
        }
        haloText(p, base, name, kInk, kLand);
    }
}

// The shadow's passage, minute marks across the band (central European time).
void drawTimes(QPainter& p)
{
    struct Mark {
        const char* time;
        double lon;
    };
    const std::array<Mark, 4> marks = {{{"11h12", -4.0}, {"11h18", 0.1}, {"11h24", 3.9}, {"11h30", 7.7}}};
    p.setFont(smallFont(10, true));
    const QFontMetrics fm(p.font());
    for (const Mark& m : marks) {
        const double lat = centralLatitude(m.lon);
        const QPointF top = at(m.lon, lat + kHalfWidth + 0.08);
        const QPointF bottom = at(m.lon, lat - kHalfWidth - 0.08);
        p.setPen(QPen(kBand, 2));
        p.drawLine(top, bottom);
        const QString t = QString::fromLatin1(m.time);
        const QPoint base = top.toPoint() + QPoint(-fm.horizontalAdvance(t) / 2, -3);
        haloText(p, base, t, kBand, kWhite);
    }
}

// A partly eclipsed Sun in a black box with the name of the place it is seen
// from: north of the band the Moon leaves the Sun's upper edge, south of it
// the lower edge.
void drawSunBox(QPainter& p, QRect box, bool north, const QString& place)
{
    p.fillRect(box, kInk);
    p.setPen(kWhite);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    const QPoint sunCentre(box.center().x(), box.top() + 17);
    p.setPen(Qt::NoPen);
    p.setBrush(kSun);
    p.drawEllipse(sunCentre, 12, 12);
    p.setBrush(kMoon);
    p.drawEllipse(sunCentre + QPoint(1, north ? 4 : -4), 12, 12);
    p.setFont(smallFont(10));
    p.setPen(kWhite);
    const QFontMetrics fm(p.font());
    p.drawText(QPoint(box.center().x() - fm.horizontalAdvance(place) / 2 + 1, box.bottom() - 3), place);
}

} // namespace

QImage map()
{
    QImage img = blank(QSize(kWidth, kHeight));
    img.fill(kSea);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Land, then its outline in green.
    p.setBrush(kLand);
    p.setPen(QPen(kCoast, 1));
    p.drawPolygon(continent());
    p.drawPolygon(england());
    for (const QPolygonF& island : islands())
        p.drawPolygon(island);

    p.setPen(QPen(kBorder, 1, Qt::DotLine));
    p.drawPolyline(frontier());
    p.drawPolyline(belgiumLuxembourg());
    p.setPen(QPen(kRiver, 1));
    for (const QPolygonF& river : rivers())
        p.drawPolyline(river);

    // Sea and country names, in the quiet colours of an atlas.
    p.setFont(smallFont(11, false, true));
    p.setPen(kSeaInk);
    p.drawText(at(-4.75, 49.22).toPoint(), QStringLiteral("M  A  N  C  H  E"));
    p.setFont(smallFont(12, true));
    p.setPen(QColor(160, 96, 32));
    p.drawText(at(-0.1, 48.25).toPoint(), QStringLiteral("F  R  A  N  C  E"));
    p.setFont(smallFont(10, false, true));
    p.drawText(at(-2.6, 51.12).toPoint(), QStringLiteral("ANGLETERRE"));
    p.drawText(at(4.55, 50.55).toPoint(), QStringLiteral("BELGIQUE"));
    p.drawText(at(7.25, 50.05).toPoint(), QStringLiteral("ALLEMAGNE"));

    // The band of totality: its two limits and the thick central line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBand, 1));
    p.drawPolyline(bandLine(kHalfWidth));
    p.drawPolyline(bandLine(-kHalfWidth));
    p.setPen(QPen(kBand, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(bandLine(0.0));

    drawTimes(p);
    drawTowns(p);

    drawSunBox(p, QRect(556, 4, 62, 46), true, QStringLiteral("Lille"));
    drawSunBox(p, QRect(4, 186, 62, 46), false, QStringLiteral("Nantes"));

    // A thin frame, as printed maps have.
    p.setBrush(Qt::NoBrush);
    p.setPen(kInk);
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    return img;
}

} // namespace art::trajec
