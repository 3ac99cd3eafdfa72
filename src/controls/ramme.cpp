/*
 * TXRamme draws a frame as n one-pixel rings from the outside in. The frame kind and depth pick
 * each ring's scheme, then an optional fill of the inside and an optional outline follow.
 * TempRamme and TempRammeCol swap the kind or colour for a single draw and restore it without
 * raising OnChange.
 */
#include "ramme.h"

#include "canvas.h"

TColor TXRamme::FladFarve() const {
    // The active colour wins over the hover colour, which wins over the plain colour.
    if (FFarveAktiv)
        return FAktivFarve;
    if (FFarveOver)
        return FOverFarve;
    return FFarve;
}

// One ring: left column and top row in the first colour, right column and
// bottom row in the second, each line leaving out its end point.
void TXRamme::TegnRing(TCanvas& Can, const TRect& R, TRammeRetning Scheme) {
    TColor a = FladFarve();
    // Under rrIngen both halves take the flat colour.
    TColor b = a;
    if (Scheme == rrUd) {
        a = FFarveLys;
        b = FFarveSkygge;
    } else if (Scheme == rrInd) {
        a = FFarveSkygge;
        b = FFarveLys;
    }
    Can.SetPenColor(a);
    Can.MoveTo(R.Left, R.Bottom);
    Can.LineTo(R.Left, R.Top);
    Can.LineTo(R.Right, R.Top);
    Can.SetPenColor(b);
    Can.LineTo(R.Right, R.Bottom);
    Can.LineTo(R.Left, R.Bottom);
}

void TXRamme::Tegn(TCanvas& Can, const TRect& Rekt, TRammeType RammeArt, int n) {
    // A zero-width frame only fills the rectangle.
    if (n == 0) {
        if (FFarveFelt) {
            Can.SetBrushColor(FFeltFarve);
            Can.FillRect(Rekt);
        }
        return;
    }
    Can.SetPenWidth(1);
    const TRammeRetning ydre = RammeArt == rtInd ? rrInd : rrUd;
    const TRammeRetning indre = ydre == rrUd ? rrInd : rrUd;
    const int d = FDybde;
    TRammeRetning rifle = rrUd;
    int e1 = d;
    int e2 = d + FRifleBredde;
    TRect r = Rekt;
    for (int i = 1; i <= n; ++i) {
        TRammeRetning scheme;
        // Example: rtUd, n = 4, depth 1 gives ring 1 rrUd, rings 2 and 3 flat (i <= n - d = 3) and
        // ring 4 rrInd. A depth of 0 gives every ring the outer scheme.
        if (d == 0 && RammeArt != rtIngen)
            scheme = ydre;
        else if (RammeArt == rtIngen)
            scheme = rrIngen;
        else if (RammeArt == rtRiflet)
            scheme = i <= e1 ? rifle : rrIngen;
        else if (i <= d)
            scheme = ydre;
        else if (i <= n - d)
            scheme = rrIngen;
        else
            scheme = indre;
        TegnRing(Can, r, scheme);
        // Ribbed example: depth 1, RifleBredde 2. Ring 1 is rrUd and rings 2 and 3 are flat. At i
        // = 3 the scheme flips to rrInd, with e1 = 4 and e2 = 4. Ring 4 is rrInd, and then e1 = 5
        // and e2 = 7.
        if (RammeArt == rtRiflet && i == e2) {
            rifle = rifle == rrUd ? rrInd : rrUd;
            e1 = i + d;
            e2 += rifle == rrInd ? d : d + FRifleBredde;
        }
        r = r.Shrunk(1);
    }
    if (FFarveFelt) {
        Can.SetBrushColor(FFeltFarve);
        // r includes its right and bottom edges, so the fill is widened by one.
        Can.FillRect(TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1});
    }
    if (FOmrids || FAnvendOmrids) {
        Can.SetBrushStyle(bsClear);
        // The outline is drawn in Farve over the outermost ring.
        Can.SetPenColor(FFarve);
        Can.Rectangle(Rekt);
        Can.SetBrushStyle(bsSolid);
    }
}

void TXRamme::MakeRamme(TCanvas& Can, const TRect& Rekt) {
    Tegn(Can, Rekt, FArt, FBredde);
}

void TXRamme::MakeRammeArt(TCanvas& Can, const TRect& Rekt, TRammeType RammeArt) {
    // Under AnvendOmrids one extra ring is drawn, because the outline covers the outermost ring.
    Tegn(Can, Rekt, RammeArt, FAnvendOmrids ? FBredde + 1 : FBredde);
}

void TXRamme::MakeStandard(TCanvas& Can, const TRect& Rekt, TRammeRetning Ret) {
    Can.SetPenWidth(1);
    // Two bevel rings sit inside a one-pixel black outline, and the inside is filled with the
    // button face.
    TegnRing(Can, Rekt.Shrunk(1), Ret);
    TegnRing(Can, Rekt.Shrunk(2), Ret);
    const TRect indre = Rekt.Shrunk(3);
    Can.SetBrushColor(clBtnFace);
    Can.FillRect(TRect{indre.Left, indre.Top, indre.Right + 1, indre.Bottom + 1});
    Can.SetBrushStyle(bsClear);
    Can.SetPenColor(clBlack);
    Can.Rectangle(Rekt);
    Can.SetBrushStyle(bsSolid);
}

void TXRamme::TempRamme(TCanvas& Can, const TRect& Rekt, TRammeType RamType) {
    const TRammeType art = FArt;
    // The field is swapped directly rather than through SetArt, so painting raises no OnChange.
    FArt = RamType;
    MakeRamme(Can, Rekt);
    FArt = art;
}

void TXRamme::TempRammeCol(TCanvas& Can, const TRect& Rekt, TRammeType RamType, TColor Col) {
    const TColor farve = FFarve;
    FFarve = Col;
    TempRamme(Can, Rekt, RamType);
    FFarve = farve;
}
