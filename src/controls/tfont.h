#pragma once

#include "tcolor.h"

#include <QFont>
#include <QString>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font as the forms describe it: family, character height in pixels, colour
// and style. A plain value: setting a font property copies one.
class TFont {
public:
    TFont() = default;
    TFont(const QString& name, int size, TColor color = clWindowText, TFontStyles style = 0)
        : FName(name), FSize(size), FColor(color), FStyle(style) {}

    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    // Character height in pixels.
    int Size() const { return FSize; }
    void SetSize(int v) { FSize = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { FColor = v; }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles v) { FStyle = v; }
    bool HasStyle(TFontStyle s) const { return (FStyle & s) != 0; }
    void SetStyleFlag(TFontStyle s, bool on) {
        FStyle = on ? (FStyle | s) : (FStyle & ~unsigned(s));
    }

    QFont ToQFont() const;
    // Where the forms' Windows families are missing, picks installed families of
    // similar line height, so that text still fits the fields it was sized for.
    // Done by the first ToQFont; the application may call it earlier so that
    // plain widgets get the same choice.
    static void InstallSubstitutes();
    friend bool operator==(const TFont&, const TFont&) = default;

private:
    QString FName = QStringLiteral("Tahoma");
    int FSize = 11;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
};
