/*
 * Draws for the controls through one QPainter, keeping pen, brush and font as its own state: every
 * shape ends in FillPixels, a plain fillRect in that call's colour, and text goes through drawText
 * with the pen set just before. Metrics are cached per font, widths per font and string. FillRect
 * and a solid-brush TextOut record their areas in FFlader, StretchDraw drops the areas a picture
 * covers, and TextOut reads those areas to choose its text colour.
 */
#include "canvas.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <cstdlib>

TCanvas::TCanvas(QPainter* painter) : FPainter(painter) {
    // The painter gets the canvas font at once, since Metrics and TextWidth measure the painter's
    // font, not FFont.
    FPainter->setFont(FFont.ToQFont());
}

void TCanvas::SetFont(const TFont& f) {
    if (f == FFont)
        return;
    FFont = f;
    FMetrics.reset();
    FPainter->setFont(FFont.ToQFont());
}

void TCanvas::SetFontStyleFlag(TFontStyle s, bool on) {
    TFont f = FFont;
    f.SetStyleFlag(s, on);
    SetFont(f);
}

const QFontMetrics& TCanvas::Metrics() {
    if (!FMetrics) {
        const QFont& font = FPainter->font();
        auto it = FMaal.constFind(font);
        if (it == FMaal.cend())
            it = FMaal.insert(font, QFontMetrics(font, FPainter->device()));
        FMetrics = *it;
    }
    return *FMetrics;
}

void TCanvas::FillPixels(int x, int y, int w, int h, const QColor& c) {
    if (w > 0 && h > 0)
        FPainter->fillRect(QRect(x, y, w, h), c);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint from = FPenPos;
    FPenPos = QPoint(x, y);
    const QColor c = ColorToQColor(FPenColor);
    // A width below 1 draws one pixel. off centres thicker pens: w = 3 gives off = 1, rows
    // y-1..y+1; w = 4 also gives off = 1, so the extra row goes below.
    const int w = FPenWidth < 1 ? 1 : FPenWidth;
    const int off = (w - 1) / 2;
    const int dx = x - from.x();
    const int dy = y - from.y();
    if (dy == 0) {
        // Horizontal: every pixel from the start, the end point left out.
        const int x0 = dx >= 0 ? from.x() : x + 1;
        FillPixels(x0, from.y() - off, std::abs(dx), w, c);
        return;
    }
    if (dx == 0) {
        const int y0 = dy >= 0 ? from.y() : y + 1;
        FillPixels(from.x() - off, y0, w, std::abs(dy), c);
        return;
    }
    // Any other slope: Bresenham, stopping before the end point.
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    int px = from.x();
    int py = from.y();
    int err = ax - ay;
    // Each step fills a w × w square at the current point. For (0,0) to (2,1): ax = 2, ay = 1, err
    // = 1; (0,0) and (1,0) are filled, then both coordinates step and the loop ends at (2,1),
    // which is not drawn.
    while (px != x || py != y) {
        FillPixels(px - off, py - off, w, w, c);
        const int e2 = 2 * err;
        if (e2 > -ay) {
            err -= ay;
            px += sx;
        }
        if (e2 < ax) {
            err += ax;
            py += sy;
        }
    }
}

void TCanvas::FillRect(const TRect& r) {
    if (FBrushStyle == bsClear)
        return;
    const QColor c = ColorToQColor(FBrushColor);
    // The area is recorded before it is painted, so a later TextOut over it can see its colour.
    Fyldt(QRect(r.Left, r.Top, r.Width(), r.Height()), c);
    FillPixels(r.Left, r.Top, r.Width(), r.Height(), c);
}

void TCanvas::Daekket(const QRect& r) {
    FFlader.removeIf([&r](const QPair<QRect, QColor>& f) { return f.first.intersects(r); });
}

void TCanvas::Fyldt(const QRect& r, const QColor& c) {
    // An area filled over another hides it.
    FFlader.removeIf([&r](const QPair<QRect, QColor>& f) { return r.contains(f.first); });
    FFlader.append({r, c});
}

void TCanvas::Rectangle(const TRect& r) {
    const int w = r.Width();
    const int h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    // The brush fill comes first, so the pen outline is painted over its edge pixels; the outline
    // is one pixel wide whatever the pen width.
    FillRect(r);
    const QColor c = ColorToQColor(FPenColor);
    FillPixels(r.Left, r.Top, w, 1, c);
    FillPixels(r.Left, r.Bottom - 1, w, 1, c);
    FillPixels(r.Left, r.Top, 1, h, c);
    FillPixels(r.Right - 1, r.Top, 1, h, c);
}

void TCanvas::FrameRect(const TRect& r) {
    const int w = r.Width();
    const int h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    const QColor c = ColorToQColor(FBrushColor);
    FillPixels(r.Left, r.Top, w, 1, c);
    FillPixels(r.Left, r.Bottom - 1, w, 1, c);
    FillPixels(r.Left, r.Top, 1, h, c);
    FillPixels(r.Right - 1, r.Top, 1, h, c);
}

void TCanvas::TextOut(int x, int y, const QString& s) {
    const int w = TextWidth(s);
    const QFontMetrics& fm = Metrics();
    const QRect celle(x, y, w, fm.height());
    if (FBrushStyle == bsSolid) {
        const QColor c = ColorToQColor(FBrushColor);
        Fyldt(celle, c);
        FillPixels(x, y, w, fm.height(), c);
    }
    QColor farve = ColorToQColor(FFont.Color());
    // Newest first: the most recent fill that wholly contains the cell decides, and its colour
    // goes to FeltTekst with the font colour.
    for (auto f = FFlader.crbegin(); f != FFlader.crend(); ++f) {
        if (f->first.contains(celle)) {
            farve = FeltTekst(farve, f->second);
            break;
        }
    }
    FPainter->setPen(farve);
    // The baseline is y + ascent, so y is the cell's top; the pen then moves to the cell's right
    // edge.
    FPainter->drawText(x, y + fm.ascent(), s);
    FPenPos = QPoint(x + w, y);
}

int TCanvas::TextWidth(const QString& s) {
    const QPair<QFont, QString> key(FPainter->font(), s);
    auto it = FBredder.constFind(key);
    if (it == FBredder.cend())
        it = FBredder.insert(key, Metrics().horizontalAdvance(s));
    return *it;
}

int TCanvas::TextHeight(const QString&) {
    return Metrics().height();
}

void TCanvas::StretchDraw(const TRect& r, const QImage& image) {
    Daekket(r.ToQRectExclusive());
    FPainter->drawImage(r.ToQRectExclusive(), image);
}

void TCanvas::StretchDraw(const TRect& r, const QPixmap& pixmap) {
    Daekket(r.ToQRectExclusive());
    FPainter->drawPixmap(r.ToQRectExclusive(), pixmap);
}

void IEnheder(QPainter* p) {
    p->resetTransform();
    // After the reset the device transform holds only the redirection; setting its inverse as the
    // world transform makes their product the identity.
    p->setWorldTransform(p->deviceTransform().inverted());
}

void KlipIEnheder(QPainter* p, const QRegion& r) {
    // The region is applied while coordinates are device pixels; restoring the saved transform
    // leaves the clip as the only change.
    const QTransform verden = p->worldTransform();
    IEnheder(p);
    p->setClipRegion(r, Qt::IntersectClip);
    p->setWorldTransform(verden);
}
