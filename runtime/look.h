#pragma once
// Colours and fonts as the window definitions store them, and how they look here.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace rt {

// "Not stored": the control's kind decides.
inline constexpr uint32_t kNoColor = 0xFFFFFFFFu;

// Stored colours: &H00BBGGRR&, or a system colour index with the top bit set.
inline constexpr uint32_t kButtonFace = 0x8000000Fu;
inline constexpr uint32_t kButtonText = 0x80000012u;
inline constexpr uint32_t kWindowBack = 0x80000005u;
inline constexpr uint32_t kWindowText = 0x80000008u;
inline constexpr uint32_t kTooltipBack = 0x80000018u;
inline constexpr uint32_t kGrayText = 0x80000011u;

QColor toQColor(uint32_t stored);
// A colour left unstored takes the kind's own.
QColor toQColor(uint32_t stored, uint32_t whenUnset);

struct FontDef {
    const char* name = nullptr;  // nullptr: inherit the window's font
    float size = 8.25f;          // points
    bool bold = false;
    bool italic = false;
};

// The window fonts of the old platform mapped to metric-compatible ones here.
QFont toQFont(const FontDef& f);
QFont defaultFont();

// Whether a font draws symbols rather than letters.
bool isSymbolFont(const FontDef& f);
// The symbol a "Wingdings" character stands for, as an ordinary character.
QString symbolText(const QString& text);

// The classic desktop look (style and palette) the windows were drawn for.
void applyClassicLook();

// 15 twips to a pixel.
inline constexpr float kTwipsPerPixel = 15.0f;
int toPx(float twips);
inline float toTwips(double px) { return float(px * kTwipsPerPixel); }

} // namespace rt
