// The old physicist who gives the tips: a small black-and-white photograph,
// head and shoulders. All poses share one drawing so that only the mouth or
// the turn of the head changes between them.
#include "resources/art/shell_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::shell {
namespace {

// The photograph is laid out on this grid, whatever size it is shown at.
constexpr QSizeF kGrid(55.0, 52.0);

QColor grey(int level, int alpha = 255) { return QColor(level, level, level, alpha); }

// A small fixed-seed generator: the hair and the film grain must come out
// the same at every start.
struct Lcg {
    std::uint32_t state;
    qreal next()
    {
        state = state * 1664525u + 1013904223u;
        return qreal(state >> 8) / qreal(1u << 24);
    }
    qreal range(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }
};

// Where the features sit; turning the head moves them towards its right side
// and narrows the far half of the face.
struct Face {
    qreal axis;      // the vertical line through nose and mouth
    qreal nearEye;   // centre of the eye on the viewer's left
    qreal farEye;    // centre of the other eye
    qreal farScale;  // how much the far eye and brow are foreshortened
    qreal noseTip;   // how far the nose tip stands out to the right
    qreal lookUp;    // pupils raised when the idea comes
};

Face faceFor(Pose pose)
{
    if (pose == Pose::Turned)
        return {32.5, 27.6, 35.6, 0.65, 2.8, 0.5};
    return {27.5, 23.3, 31.7, 1.0, 0.0, 0.0};
}

void paintBackdrop(QPainter& p)
{
    QRadialGradient backdrop(QPointF(18.0, 14.0), 46.0);
    backdrop.setColorAt(0.0, grey(150));
    backdrop.setColorAt(0.55, grey(112));
    backdrop.setColorAt(1.0, grey(62));
    p.fillRect(QRectF(QPointF(0, 0), kGrid), backdrop);
}

void paintShoulders(QPainter& p, const Face& f)
{
    const qreal shift = (f.axis - 27.5) * 0.3;
    QPainterPath jacket;
    jacket.moveTo(-1.0, 53.0);
    jacket.lineTo(-1.0, 44.0);
    jacket.cubicTo(3.0, 39.5, 10.0, 38.0, 19.0 + shift, 37.0);
    jacket.lineTo(36.0 + shift, 37.0);
    jacket.cubicTo(45.0, 38.0, 52.0, 39.5, 56.0, 44.0);
    jacket.lineTo(56.0, 53.0);
    jacket.closeSubpath();
    QLinearGradient cloth(QPointF(0, 0), QPointF(55, 0));
    cloth.setColorAt(0.0, grey(92));
    cloth.setColorAt(0.45, grey(62));
    cloth.setColorAt(1.0, grey(32));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(jacket);

    // Neck, in the shadow of the chin.
    QLinearGradient neck(QPointF(0, 31), QPointF(0, 41));
    neck.setColorAt(0.0, grey(95));
    neck.setColorAt(0.5, grey(135));
    neck.setColorAt(1.0, grey(120));
    p.setBrush(neck);
    p.drawRect(QRectF(21.5 + shift, 31.0, 12.0, 10.0));

    // Shirt collar and tie in the opening of the jacket.
    const qreal c = 27.5 + shift;
    QPolygonF shirt{{QPointF(c - 5.5, 37.0), QPointF(c + 5.5, 37.0), QPointF(c + 1.5, 53.0), QPointF(c - 1.5, 53.0)}};
    QLinearGradient linen(QPointF(c - 7, 0), QPointF(c + 7, 0));
    linen.setColorAt(0.0, grey(215));
    linen.setColorAt(1.0, grey(160));
    p.setBrush(linen);
    p.drawPolygon(shirt);
    p.setBrush(grey(40));
    p.drawPolygon(QPolygonF{{QPointF(c - 1.3, 39.0), QPointF(c + 1.3, 39.0), QPointF(c + 0.9, 41.2), QPointF(c - 0.9, 41.2)}});
    p.drawPolygon(QPolygonF{{QPointF(c - 0.9, 41.0), QPointF(c + 0.9, 41.0), QPointF(c + 1.9, 53.0), QPointF(c - 1.9, 53.0)}});
    // Collar points.
    p.setBrush(grey(232));
    p.drawPolygon(QPolygonF{{QPointF(c - 6.0, 36.5), QPointF(c - 1.2, 39.0), QPointF(c - 3.5, 42.0)}});
    p.setBrush(grey(185));
    p.drawPolygon(QPolygonF{{QPointF(c + 6.0, 36.5), QPointF(c + 1.2, 39.0), QPointF(c + 3.5, 42.0)}});
    // Lapels catch a little light along their edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(120), 0.6));
    p.drawLine(QPointF(c - 7.0, 37.2), QPointF(c - 2.5, 53.0));
    p.setPen(QPen(grey(20), 0.6));
    p.drawLine(QPointF(c + 7.0, 37.2), QPointF(c + 2.5, 53.0));
}

// The white hair stands out all round the head; only what lies outside the
// face shows once the head is drawn over it.
void paintHairMass(QPainter& p, const Face& f, Lcg& rng)
{
    // A turned head shows more of its back, so the hair moves the other way.
    const qreal s = -(f.axis - 27.5) * 0.2;
    const QPointF crown(27.5 + s, 20.0);
    struct Puff {
        qreal x, y, rx, ry;
    };
    const Puff puffs[] = {
        {27.5, 14.5, 13.5, 9.0}, {15.0, 20.5, 4.5, 7.5}, {40.0, 20.5, 4.5, 7.5}, {16.0, 11.5, 5.0, 5.0},
        {39.0, 11.5, 5.0, 5.0},  {21.5, 7.0, 6.0, 4.0},  {33.5, 7.0, 6.0, 4.0},  {13.5, 26.5, 2.8, 4.0},
        {41.5, 26.5, 2.8, 4.0},
    };
    QPainterPath mass;
    for (const Puff& u : puffs)
        mass.addEllipse(QPointF(u.x + s, u.y), u.rx, u.ry);
    mass = mass.simplified();
    QRadialGradient white(QPointF(21.0 + s, 9.0), 24.0);
    white.setColorAt(0.0, grey(236));
    white.setColorAt(0.6, grey(205));
    white.setColorAt(1.0, grey(160));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(mass);

    // Strands fly out from the head past the edge of the mass, so its
    // outline is wild rather than round.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 700; ++i) {
        const qreal a = rng.range(2.55, 6.85);
        const QPointF dir(std::cos(a), std::sin(a));
        const qreal r0 = rng.range(7.0, 12.5);
        const qreal len = rng.range(2.5, 6.5);
        const QPointF from = crown + QPointF(dir.x() * r0 * 1.05, dir.y() * r0 * 1.2);
        const QPointF to = from + dir * len + QPointF(rng.range(-1.5, 1.5), rng.range(-1.5, 1.0));
        const QPointF bend = (from + to) / 2.0 + QPointF(rng.range(-1.3, 1.3), rng.range(-1.3, 1.3));
        QPainterPath strand(from);
        strand.quadTo(bend, to);
        const qreal light = rng.next();
        const int level = light < 0.3 ? int(rng.range(115, 160)) : int(rng.range(215, 255));
        p.setPen(QPen(grey(level, int(rng.range(120, 230))), rng.range(0.18, 0.4)));
        p.drawPath(strand);
    }
}

void paintHead(QPainter& p, const Face& f)
{
    const qreal turn = f.axis - 27.5;
    // Ears first, so the face overlaps their inner edge.
    QRadialGradient earShade(QPointF(17.0 + turn * 0.4, 24.0), 3.5);
    earShade.setColorAt(0.0, grey(150));
    earShade.setColorAt(1.0, grey(112));
    p.setPen(Qt::NoPen);
    p.setBrush(earShade);
    if (f.farScale > 0.9) {
        p.drawEllipse(QPointF(17.0, 24.5), 2.2, 3.6);
        p.setBrush(grey(105));
        p.drawEllipse(QPointF(38.0, 24.5), 2.2, 3.6);
    }

    QPainterPath head;
    head.moveTo(27.5 + turn * 0.3, 9.0);
    head.cubicTo(35.0 + turn * 0.4, 9.0, 38.5 + turn * 0.2, 15.0, 38.0 + turn * 0.1, 23.0);
    head.cubicTo(37.6 + turn * 0.3, 30.0, 33.5 + turn * 0.6, 36.5, 28.0 + turn * 0.7, 36.5);
    head.cubicTo(21.5 + turn * 0.2, 36.5, 17.2 + turn * 0.2, 30.0, 17.0 + turn * 0.3, 23.0);
    head.cubicTo(16.8 + turn * 0.3, 15.0, 20.0 + turn * 0.2, 9.0, 27.5 + turn * 0.3, 9.0);

    QRadialGradient skin(QPointF(23.5 + turn * 0.4, 19.0), 17.0, QPointF(22.5 + turn * 0.4, 17.5));
    skin.setColorAt(0.0, grey(196));
    skin.setColorAt(0.45, grey(160));
    skin.setColorAt(0.8, grey(122));
    skin.setColorAt(1.0, grey(92));
    p.setBrush(skin);
    p.drawPath(head);

    // Hair over the temples and the top of the forehead.
    p.save();
    p.setClipPath(head);
    QRadialGradient temple(QPointF(0, 0), 1.0);
    temple.setCoordinateMode(QGradient::ObjectMode);
    temple.setCenter(0.5, 0.5);
    temple.setFocalPoint(0.5, 0.5);
    temple.setColorAt(0.0, grey(235, 230));
    temple.setColorAt(0.5, grey(225, 160));
    temple.setColorAt(1.0, grey(220, 0));
    p.setBrush(temple);
    p.drawEllipse(QPointF(16.8 + turn * 0.5, 17.0), 2.4, 6.0);
    p.drawEllipse(QPointF(38.4 + turn * 0.3, 17.0), 2.2 * f.farScale, 6.0);
    p.drawEllipse(QPointF(27.5 + turn * 0.4, 8.5), 9.0, 3.2);

    // Lines of the forehead.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(90, 70), 0.45));
    for (qreal y : {13.6, 15.4})
        p.drawArc(QRectF(f.axis - 6.0, y, 12.0, 3.0), 30 * 16, 120 * 16);

    // Cheekbones catch the light; the hollows below them and the jaw do not.
    auto soft = [&p](QPointF at, qreal rx, qreal ry, const QColor& c) {
        QRadialGradient g(at, std::max(rx, ry));
        QColor edge = c;
        edge.setAlpha(0);
        g.setColorAt(0.0, c);
        g.setColorAt(1.0, edge);
        p.setBrush(g);
        p.drawEllipse(at, rx, ry);
    };
    p.setPen(Qt::NoPen);
    soft(QPointF(f.nearEye - 1.0, 26.0), 3.5, 2.5, grey(235, 80));
    soft(QPointF(f.farEye + 1.0 * f.farScale, 26.0), 3.0 * f.farScale, 2.5, grey(230, 50));
    soft(QPointF(f.nearEye - 1.5, 31.5), 3.0, 3.5, grey(40, 70));
    soft(QPointF(f.farEye + 1.5 * f.farScale, 31.5), 3.0, 3.5, grey(40, 80));
    soft(QPointF(f.axis + f.noseTip * 0.5, 37.5), 9.0, 3.0, grey(30, 110));

    // The far cheek turns away from the light.
    QLinearGradient away(QPointF(f.axis + 3.0, 0), QPointF(39.0 + turn * 0.3, 0));
    away.setColorAt(0.0, grey(0, 0));
    away.setColorAt(1.0, grey(0, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(away);
    p.drawRect(QRectF(f.axis, 8.0, 16.0, 30.0));
    p.restore();

    // Seen three-quarters, the near ear lies inside the outline of the head.
    if (f.farScale <= 0.9) {
        const QPointF ear(18.8 + turn * 0.2, 24.8);
        p.setPen(QPen(grey(80, 160), 0.5));
        p.setBrush(earShade);
        p.drawEllipse(ear, 2.0, 3.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(grey(90, 180), 0.5));
        p.drawArc(QRectF(ear.x() - 1.0, ear.y() - 2.0, 2.0, 4.0), 60 * 16, 200 * 16);
    }
}

void paintEye(QPainter& p, QPointF c, qreal scale, qreal lookUp, qreal lookSide)
{
    // Socket in shadow under the brow.
    QRadialGradient socket(c, 3.0 * std::max(scale, 0.8));
    socket.setColorAt(0.0, grey(40, 110));
    socket.setColorAt(1.0, grey(40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(socket);
    p.drawEllipse(c, 3.2 * scale, 2.3);
    // White of the eye, lid and pupil.
    p.setBrush(grey(165));
    p.drawEllipse(c, 1.5 * scale, 0.75);
    p.setBrush(grey(25));
    p.drawEllipse(c + QPointF(lookSide, -lookUp * 0.5), 0.85 * scale, 0.75);
    p.setPen(QPen(grey(45), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 1.7 * scale, c.y() - 0.9, 3.4 * scale, 2.0), 20 * 16, 140 * 16);
    // Tired old bags below.
    p.setPen(QPen(grey(95, 120), 0.4));
    p.drawArc(QRectF(c.x() - 1.6 * scale, c.y() - 0.3, 3.2 * scale, 2.8), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(255, 170));
    p.drawEllipse(c + QPointF(lookSide - 0.3, -0.25 - lookUp * 0.5), 0.25, 0.25);
}

// Bushy white brows, a tuft of short hairs over a band of shadow.
void paintBrow(QPainter& p, QPointF inner, QPointF outer, qreal raise, Lcg& rng)
{
    const QPointF mid = (inner + outer) / 2.0 + QPointF(0, -0.9 - raise);
    QPainterPath brow(inner);
    brow.quadTo(mid, outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(50, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow.translated(0, 0.7));
    p.setPen(QPen(grey(170, 180), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
    for (int i = 0; i < 22; ++i) {
        const qreal t = rng.next();
        const QPointF at = brow.pointAtPercent(t) + QPointF(0, rng.range(-0.4, 0.4));
        const QPointF out = (outer - inner) / QLineF(inner, outer).length();
        const QPointF to = at + out * rng.range(0.6, 1.6) + QPointF(0, rng.range(-0.9, 0.3));
        p.setPen(QPen(grey(int(rng.range(185, 240)), 190), 0.3));
        p.drawLine(at, to);
    }
}

void paintFeatures(QPainter& p, const Face& f, Pose pose, Lcg& rng)
{
    const qreal ax = f.axis;
    const qreal raise = pose == Pose::Turned ? 0.5 : 0.0;
    const qreal side = pose == Pose::Turned ? 0.55 : 0.0;
    paintEye(p, QPointF(f.nearEye, 22.6), 1.0, f.lookUp, side);
    paintEye(p, QPointF(f.farEye, 22.6), f.farScale, f.lookUp, side * f.farScale);
    paintBrow(p, QPointF(f.nearEye + 1.8, 20.0 - raise), QPointF(f.nearEye - 2.6, 20.4 - raise), raise, rng);
    paintBrow(p, QPointF(f.farEye - 1.8 * f.farScale, 20.0 - raise), QPointF(f.farEye + 2.6 * f.farScale, 20.4 - raise),
              raise, rng);

    // Nose: lit ridge, shaded far side, round tip and nostrils.
    const qreal tip = ax + f.noseTip;
    QPainterPath side1;
    side1.moveTo(ax + 1.3, 22.0);
    side1.cubicTo(ax + 1.8 + f.noseTip * 0.5, 25.0, tip + 1.8, 27.5, tip + 1.2, 29.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(70, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(side1);
    p.setPen(QPen(grey(230, 130), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ax - 0.3, 22.5), QPointF(tip - 0.3, 27.6));
    QRadialGradient ball(QPointF(tip - 0.2, 28.2), 1.8);
    ball.setColorAt(0.0, grey(215));
    ball.setColorAt(1.0, grey(170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QPointF(tip, 28.3), 1.9, 1.5);
    p.setBrush(grey(45, 200));
    p.drawEllipse(QPointF(tip - 1.4, 29.6), 0.7, 0.4);
    p.drawEllipse(QPointF(tip + 1.4, 29.6), 0.7 * (f.farScale > 0.9 ? 1.0 : 0.6), 0.4);

    // Folds from the nose down past the moustache.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(80, 90), 0.6));
    QPainterPath fold;
    fold.moveTo(ax - 3.2, 28.8);
    fold.quadTo(ax - 5.0, 31.5, ax - 4.8, 34.5);
    p.drawPath(fold);
    QPainterPath fold2;
    fold2.moveTo(ax + 3.2 * f.farScale + f.noseTip * 0.4, 28.8);
    fold2.quadTo(ax + 5.0 * f.farScale + f.noseTip * 0.4, 31.5, ax + 4.6 * f.farScale + f.noseTip * 0.4, 34.5);
    p.drawPath(fold2);

    // Mouth, half hidden by the moustache.
    const qreal mx = ax + f.noseTip * 0.5;
    if (pose == Pose::MouthOpen) {
        p.setPen(Qt::NoPen);
        p.setBrush(grey(95));
        p.drawEllipse(QPointF(mx, 35.1), 3.0, 2.1);
        p.setBrush(grey(22));
        p.drawEllipse(QPointF(mx, 34.9), 2.5, 1.6);
        p.setBrush(grey(200));
        p.drawRect(QRectF(mx - 1.6, 33.4, 3.2, 0.7));
    } else {
        p.setPen(QPen(grey(40), 0.7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath lips;
        const qreal smile = pose == Pose::Turned ? 0.5 : 0.0;
        lips.moveTo(mx - 2.8, 33.6 - smile);
        lips.quadTo(mx, 34.3 + smile, mx + 2.8, 33.6 - smile);
        p.drawPath(lips);
        p.setPen(QPen(grey(200, 150), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(mx - 1.4, 35.0), QPointF(mx + 1.4, 35.0));
    }
    // The shadow under the lower lip and the chin.
    p.setPen(QPen(grey(90, 110), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(mx - 1.2, 35.9 + (pose == Pose::MouthOpen ? 1.2 : 0.0)),
               QPointF(mx + 1.2, 35.9 + (pose == Pose::MouthOpen ? 1.2 : 0.0)));

    // A thick white moustache drooping past the corners of the mouth.
    QPainterPath stache;
    const qreal w = 6.2;
    stache.moveTo(mx, 30.4);
    stache.cubicTo(mx + 2.5, 29.6, mx + w - 0.5, 30.0, mx + w, 32.0);
    stache.cubicTo(mx + w + 0.4, 33.4, mx + w - 0.4, 34.6, mx + w - 1.2, 34.4);
    stache.cubicTo(mx + w - 2.0, 33.2, mx + 2.0, 33.2, mx, 33.0);
    stache.cubicTo(mx - 2.0, 33.2, mx - w + 2.0, 33.2, mx - w + 1.2, 34.4);
    stache.cubicTo(mx - w + 0.4, 34.6, mx - w - 0.4, 33.4, mx - w, 32.0);
    stache.cubicTo(mx - w + 0.5, 30.0, mx - 2.5, 29.6, mx, 30.4);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(50, 110));
    p.drawPath(stache.translated(0.3, 0.7));
    QLinearGradient bristle(QPointF(0, 29.8), QPointF(0, 34.4));
    bristle.setColorAt(0.0, grey(190));
    bristle.setColorAt(0.4, grey(238));
    bristle.setColorAt(1.0, grey(205));
    p.setBrush(bristle);
    p.drawPath(stache);
    p.save();
    p.setClipPath(stache);
    for (int i = 0; i < 40; ++i) {
        const qreal x = mx + rng.range(-w, w);
        const qreal lean = (x - mx) * 0.18;
        p.setPen(QPen(rng.next() < 0.5 ? grey(150, 160) : grey(255, 200), 0.3));
        p.drawLine(QPointF(x, 30.0), QPointF(x + lean, 34.6));
    }
    p.restore();
}

// The raised finger of someone who has just had an idea.
void paintFinger(QPainter& p)
{
    QLinearGradient skin(QPointF(42, 0), QPointF(53, 0));
    skin.setColorAt(0.0, grey(205));
    skin.setColorAt(0.5, grey(168));
    skin.setColorAt(1.0, grey(110));
    p.setPen(QPen(grey(45, 180), 0.45));
    p.setBrush(skin);
    // Fist first; the index finger rises from its thumb side.
    p.drawRoundedRect(QRectF(43.0, 41.0, 9.5, 10.5), 3.2, 3.2);
    QPainterPath finger;
    finger.moveTo(43.2, 44.0);
    finger.lineTo(43.6, 32.0);
    finger.cubicTo(43.7, 30.2, 46.5, 30.2, 46.6, 32.0);
    finger.lineTo(47.0, 42.0);
    p.drawPath(finger);
    // Knuckles of the folded fingers, and the thumb across them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(70, 170), 0.45));
    for (qreal y : {43.8, 46.3, 48.8})
        p.drawArc(QRectF(47.2, y - 1.2, 5.2, 2.4), 270 * 16, 170 * 16);
    p.setPen(QPen(grey(60, 190), 0.5));
    QPainterPath thumb(QPointF(43.2, 47.5));
    thumb.quadTo(45.0, 45.0, 48.0, 45.2);
    p.drawPath(thumb);
    p.setPen(QPen(grey(235, 200), 0.5));
    p.drawLine(QPointF(44.0, 33.0), QPointF(43.8, 41.0));
    // Cuff of the jacket.
    p.setPen(Qt::NoPen);
    p.setBrush(grey(38));
    p.drawRect(QRectF(41.5, 50.5, 12.5, 2.0));
}

// Fine grain, as in a printed photograph; added after reduction so it stays visible.
void addGrain(QImage& img, std::uint32_t seed)
{
    Lcg rng{seed};
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int d = int(rng.range(-5.0, 5.0));
            const int v = std::clamp(qRed(line[x]) + d, 0, 255);
            line[x] = qRgb(v, v, v);
        }
    }
}

} // namespace

QImage personaPhoto(QSize size, Pose pose)
{
    const Face face = faceFor(pose);
    QImage img = supersampled(size, kGrid, Qt::black, 6, [&](QPainter& p) {
        Lcg rng{20251u};
        paintBackdrop(p);
        paintHairMass(p, face, rng);
        paintShoulders(p, face);
        paintHead(p, face);
        paintFeatures(p, face, pose, rng);
        if (pose == Pose::Turned)
            paintFinger(p);
    });
    addGrain(img, 7u);
    return img;
}

QImage personaButton() { return personaPhoto(QSize(32, 31), Pose::MouthClosed); }
QImage portraitClosed() { return personaPhoto(QSize(55, 52), Pose::MouthClosed); }
QImage portraitOpen() { return personaPhoto(QSize(55, 52), Pose::MouthOpen); }
QImage portraitTurned() { return personaPhoto(QSize(55, 52), Pose::Turned); }

} // namespace art::shell
