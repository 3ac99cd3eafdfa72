#pragma once

#include "tcolor.h"
#include "tfont.h"
#include "trect.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QImage;
class QPainter;
class QPixmap;
class QRegion;

enum TBrushStyle : quint8 { bsSolid, bsClear };

// The drawing operations the controls use, with the pixel rules of the
// platform they were designed on: a line leaves out its end point, and fill,
// outline and text rectangles leave out their right column and bottom row.
// Pen, brush and font are the canvas's own state, applied per operation, so the
// painter's own pen and brush are never relied on.
class TCanvas {
public:
    explicit TCanvas(QPainter* painter);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QPainter* Painter() const { return FPainter; }

    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor c) { FPenColor = c; }
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int w) { FPenWidth = w; }

    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor c) { FBrushColor = c; }
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle s) { FBrushStyle = s; }

    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& f);
    // Switches one style attribute of the canvas font (the underline of a
    // marked character).
    void SetFontStyleFlag(TFontStyle s, bool on);

    QPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y) { FPenPos = QPoint(x, y); }
    // Draws from the pen position up to, not including, (x, y) and moves the
    // pen there.
    void LineTo(int x, int y);

    // Pixels Left..Right-1 × Top..Bottom-1 in the brush colour (nothing with a
    // clear brush).
    void FillRect(const TRect& r);
    // The one-pixel pen outline of Left..Right-1 × Top..Bottom-1, filled inside
    // with the brush unless it is clear.
    void Rectangle(const TRect& r);
    void Rectangle(int left, int top, int right, int bottom) {
        Rectangle(TRect{left, top, right, bottom});
    }
    // A one-pixel outline of Left..Right-1 × Top..Bottom-1 in the brush colour.
    void FrameRect(const TRect& r);

    // (x, y) is the top-left of the text cell. With a solid brush the cell
    // (TextWidth × TextHeight) is filled with the brush colour first. Text that
    // lies on an area filled in one colour is drawn in FeltTekst's colour for it, so
    // a design's light text turns near-black on a field's fixed light colour.
    void TextOut(int x, int y, const QString& s);
    int TextWidth(const QString& s);
    int TextHeight(const QString& s);

    // Scales the picture into Left..Right-1 × Top..Bottom-1.
    void StretchDraw(const TRect& r, const QImage& image);
    void StretchDraw(const TRect& r, const QPixmap& pixmap);

private:
    const QFontMetrics& Metrics();
    void FillPixels(int x, int y, int w, int h, const QColor& c);

    QPainter* FPainter;
    // The areas filled with one colour, newest last, as long as no picture covers them:
    // a grid fills all its fields before it writes their texts.
    QList<QPair<QRect, QColor>> FFlader;
    void Fyldt(const QRect& r, const QColor& c);
    // A picture drawn over r: the fills under it no longer show.
    void Daekket(const QRect& r);
    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = bsSolid;
    TFont FFont;
    QPoint FPenPos;
    std::optional<QFontMetrics> FMetrics;
    // Measured once a canvas: a grid writes the same few texts in the same few fonts,
    // each measured several times, and a font's metrics come from its engine.
    QHash<QFont, QFontMetrics> FMaal;
    QHash<QPair<QFont, QString>, int> FBredder;
};

// p draws in device pixels: what is left after a reset is the painter's redirection (a
// widget rendered into another painter), undone too.
void IEnheder(QPainter* p);
// Narrows p's clip to r, given in device pixels, keeping its transform exactly.
void KlipIEnheder(QPainter* p, const QRegion& r);
