#pragma once
// Drawing helpers shared by the pictures of the main window, the tip window
// and the about box.
#include "resources/art/canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace art::shell {

// The face colour of every window and button.
inline const QColor kWindowGrey{0xC0, 0xC0, 0xC0};

// An empty picture; a transparent colour gives an icon with a see-through ground.
QImage canvas(int width, int height, const QColor& ground);

// A painter with antialiasing switched on, the way most pictures want it.
void smooth(QPainter& p);

// Paints by calling draw in the picture's own coordinates on a canvas
// `factor` times larger, then shrinks it: fine detail (hair, shading, stars
// of a photograph) survives the reduction instead of turning to jagged steps.
template <typename Draw>
QImage supersampled(QSize size, QSizeF logical, const QColor& ground, int factor, Draw draw)
{
    const int k = factor * scale();
    QImage big(size.width() * k, size.height() * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(ground);
    {
        QPainter p(&big);
        smooth(p);
        p.scale(size.width() * k / logical.width(), size.height() * k / logical.height());
        draw(p);
    }
    QImage small = big.scaled(size * scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(scale());
    return small.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The lightning bolt of the program, drawn in a 32 x 32 box.
void paintBolt(QPainter& p);

// A lit light bulb in a 32 x 32 box; the rays may be left out when it is small.
void paintBulb(QPainter& p, bool rays);

// The persona who gives the tips, as a small grey photograph.
enum class Pose { MouthClosed, MouthOpen, Turned };
QImage personaPhoto(QSize size, Pose pose);

// The pictures themselves, grouped by the window that shows them.
QImage mainIcon();
QImage helpButton();
QImage infoButton();
QImage boltButton();
QImage personaButton();
QImage ship();
QImage creditRed();
QImage creditYellow();
QImage doorRaised();
QImage doorPressed();
QImage titlePicture();

QImage tipBulb();
QImage tipBubble();
QImage portraitClosed();
QImage portraitOpen();
QImage portraitTurned();

QImage aboutBook();
QImage aboutCdrom();
QImage aboutMagnifier();

} // namespace art::shell
