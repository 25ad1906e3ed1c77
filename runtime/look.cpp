#include "runtime/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <cmath>

namespace rt {

QColor toQColor(uint32_t stored)
{
    if (stored & 0x80000000u) {
        // The classic desktop scheme the program was drawn for.
        switch (stored & 0xFFu) {
        case 0x05: return QColor(255, 255, 255);   // window
        case 0x08: return QColor(0, 0, 0);         // window text
        case 0x0F: return QColor(192, 192, 192);   // button face
        case 0x10: return QColor(128, 128, 128);   // button shadow
        case 0x11: return QColor(128, 128, 128);   // greyed text
        case 0x12: return QColor(0, 0, 0);         // button text
        case 0x14: return QColor(255, 255, 255);   // button highlight
        case 0x17: return QColor(0, 0, 0);         // tooltip text
        case 0x18: return QColor(255, 255, 225);   // tooltip background
        default: return QColor(192, 192, 192);
        }
    }
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

QColor toQColor(uint32_t stored, uint32_t whenUnset) { return toQColor(stored == kNoColor ? whenUnset : stored); }

int toPx(float twips) { return int(std::lround(double(twips) / double(kTwipsPerPixel))); }

namespace {
QString family(const char* name)
{
    const QString n = QString::fromUtf8(name);
    if (n == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("Arial") || n == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("Wingdings"))
        return QStringLiteral("DejaVu Sans");
    return n;
}
} // namespace

QFont toQFont(const FontDef& f)
{
    QFont font(family(f.name ? f.name : "MS Sans Serif"));
    // Pixel sizes keep the layout the same whatever the screen's dpi claims.
    font.setPixelSize(std::max(1, int(std::lround(double(f.size) * 96.0 / 72.0))));
    // The old bitmap sans font is a little narrower than its stand-in; the
    // layouts of the windows count on its widths.
    const QString stored = QString::fromUtf8(f.name ? f.name : "MS Sans Serif");
    if (stored == QLatin1String("MS Sans Serif"))
        font.setStretch(96);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultFont() { return toQFont(FontDef{"MS Sans Serif", 8.25f, false, false}); }

void applyClassicLook()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    QPalette pal = QApplication::style()->standardPalette();
    const QColor face(192, 192, 192);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(223, 223, 223));
    pal.setColor(QPalette::Mid, QColor(160, 160, 160));
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(pal);
    QApplication::setFont(defaultFont());
}

bool isSymbolFont(const FontDef& f) { return f.name && QString::fromUtf8(f.name) == QLatin1String("Wingdings"); }

QString symbolText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x45: out += QChar(0x261C); break;  // hand pointing left
        case 0x46: out += QChar(0x261E); break;  // hand pointing right
        case 0xF0: out += QChar(0x21E8); break;  // outlined arrow pointing right
        default: out += c; break;
        }
    }
    return out;
}

} // namespace rt
