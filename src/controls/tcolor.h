#pragma once

#include <QColor>
#include <cstdint>

class QPalette;

// 0x00BBGGRR (red in the low byte), or a system colour with the high byte set,
// resolved from the application's palette each time it is drawn.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

inline constexpr TColor clBlack = RGBColor(0, 0, 0);
inline constexpr TColor clWhite = RGBColor(255, 255, 255);
inline constexpr TColor clNavy = RGBColor(0, 0, 128);
inline constexpr TColor clBlue = RGBColor(0, 0, 255);
inline constexpr TColor clRed = RGBColor(255, 0, 0);
inline constexpr TColor clYellow = RGBColor(255, 255, 0);
inline constexpr TColor clOlive = RGBColor(128, 128, 0);
inline constexpr TColor clGray = RGBColor(128, 128, 128);
inline constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);
inline constexpr TColor clSkyBlue = RGBColor(166, 202, 240);
inline constexpr TColor clCream = RGBColor(255, 251, 240);
inline constexpr TColor clMedGray = RGBColor(160, 160, 164);

inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;

constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000) != 0;
}

// A system colour is looked up in the application's current palette (or the
// palette given); an unknown system colour is black.
QColor ColorToQColor(TColor c);
QColor ColorToQColor(TColor c, const QPalette& palette);
TColor QColorToColor(const QColor& c);

// The contrast ratio of two colours by their relative luminance, 1 (equal) to 21.
double Kontrast(const QColor& a, const QColor& b);
// The least a text needs against the colour it is drawn on to read well.
inline constexpr double minKontrast = 4.5;
// The least for a letter on a field's fixed colour: the board is read from across a
// room, often on a projector that washes colours out.
inline constexpr double minKontrastFelt = 7;
// The text colour itself when it reaches krav on bund; otherwise the same colour
// moved just far enough towards black or white (whichever stands out more).
QColor Laeselig(const QColor& tekst, const QColor& bund, double krav = minKontrast);
// A letter on a field's fixed colour: the design's text colour where it reaches
// minKontrastFelt there, otherwise near-black (near-white on a dark field), so a
// dark design's light text does not turn a washed-out grey on a light field.
QColor FeltTekst(const QColor& tekst, const QColor& bund);
