/*
 * Lays out and draws one field's text on a TCanvas for a given field state. SkrivTekst picks the
 * font and text type for the state, applies the margins and the pressed offset, then uses a
 * vertical column, wrapped lines or one cut line with optional '&' underlining. A raised or
 * engraved type first draws a copy in FFontDybde shifted by the depth amounts, then calls itself
 * again with FSkyggeMade set, so the face is drawn unshifted in the state's own font. Each
 * notifying setter assigns the value, then calls OnChange.
 */
#include "compotekst.h"

#include "canvas.h"

#include <algorithm>

namespace {
// These are the FeltSit values; 0 and any value above 4 fall to the switches' defaults, the normal
// font and the normal type.
constexpr quint8 kAktiv = 1;
constexpr quint8 kOver = 2;
constexpr quint8 kOverAktiv = 3;
constexpr quint8 kInAktiv = 4;
const QString kAmp = QStringLiteral("&");
} // namespace

TCompoTekst::TCompoTekst(QObject* AOwner) : QObject(AOwner) {}

const TFont& TCompoTekst::FaceFont(quint8 FeltSit, const TFont& CTFont) const {
    switch (FeltSit) {
    case kAktiv:
    case kOverAktiv:
        return FFontAktiv;
    case kOver:
        return FFontOver;
    case kInAktiv:
        return FFontInAktiv;
    default:
        return CTFont;
    }
}

// A plain pass of a typed style: a hovered field shares the active font.
const TFont& TCompoTekst::EnkeltFont(quint8 FeltSit, const TFont& CTFont) const {
    return FeltSit == kOver ? FFontAktiv : FaceFont(FeltSit, CTFont);
}

TTekstType TCompoTekst::TypeFor(quint8 FeltSit) const {
    switch (FeltSit) {
    case kAktiv:
        return FAktiv;
    case kOver:
        return FOver;
    case kOverAktiv:
        return FOverAktiv;
    case kInAktiv:
        return FInaktiv;
    default:
        return FNormal;
    }
}

void TCompoTekst::SkrivTekst(TCanvas& Can, const TRect& Rekt, const TFont& CTFont,
                             const QString& Tekst, quint8 FeltSit) {
    // The face pass of a two-pass drawing is marked only for the one call.
    const bool facePass = FSkyggeMade;
    FSkyggeMade = false;
    if (Tekst.isEmpty())
        return;
    // The colour is kept because the layouts switch to a clear brush; it is restored afterwards
    // with a solid style, whatever the style was before.
    const TColor brush = Can.BrushColor();

    TRect R = Rekt;
    bool depthPass = false;
    if (!FTypeTekst || facePass) {
        Can.SetFont(FaceFont(FeltSit, CTFont));
    } else {
        switch (TypeFor(FeltSit)) {
        case ttNormal:
            Can.SetFont(EnkeltFont(FeltSit, CTFont));
            break;
        case ttUd:
            // ttUd moves the depth copy back by FDybdeLodret and FDybdeVandret, ttInd forward by
            // them; the face is later drawn at the unmoved Rekt, so the copy shows on one side of
            // it.
            depthPass = true;
            Can.SetFont(FFontDybde);
            R = R.Moved(-FDybdeLodret, -FDybdeVandret);
            break;
        case ttInd:
            depthPass = true;
            Can.SetFont(FFontDybde);
            R = R.Moved(FDybdeLodret, FDybdeVandret);
            break;
        }
    }
    // HojreStillet forces right alignment only for horizontal text; the vertical column reads
    // FAlignVandret itself.
    const TAlignVandret align = FHojreStillet && !FLodretTekst ? tvHojre : FAlignVandret;

    R.Left += FMargenVenstre;
    R.Top += FMargenOppe;
    R.Right -= FMargenHojre;
    R.Bottom -= FMargenNede;
    // After the margins, an active field's box is moved by the active offsets, 2 and 2 by default.
    if (FeltSit == kAktiv || FeltSit == kOverAktiv)
        R = R.Moved(FAktivVandret, FAktivLodret);
    const int W = R.Width();
    const int H = R.Height();

    QString tekst = Tekst;
    if (FLodretTekst) {
        // A column narrower than a capital A draws nothing, and neither does a line taller than
        // the box; these returns also skip the face pass.
        if (Can.TextWidth(QStringLiteral("A")) > W)
            return;
        // A clear brush keeps TextOut from filling each cell and from recording it as a filled
        // area.
        Can.SetBrushStyle(bsClear);
        SkrivLodret(Can, R, Tekst);
    } else {
        const int th = Can.TextHeight(Tekst);
        if (th > H)
            return;
        Can.SetBrushStyle(bsClear);
        if (FOpdelTekst) {
            SkrivOpdelt(Can, R, Tekst);
        } else {
            if (Can.TextWidth(tekst) > W)
                tekst = KlipTekst(Can, tekst, W);
            const int tw = Can.TextWidth(tekst);
            int X = R.Left;
            // With W = 100 and tw = 40, X is Left + 30; right alignment ends the text just before
            // Right.
            if (align == tvCenter)
                X = R.Left + (W - tw) / 2;
            else if (align == tvHojre)
                X = R.Right - tw;
            int Y = R.Top;
            if (FAlignLodret == tlCenter)
                Y = R.Top + (H - th) / 2;
            else if (FAlignLodret == tlNede)
                Y = R.Bottom - th;
            if (FGenkey)
                SkrivGenkey(Can, X, Y, tekst);
            else
                Can.TextOut(X, Y, tekst);
        }
    }
    Can.SetBrushStyle(bsSolid);
    Can.SetBrushColor(brush);

    // The wrapped and vertical layouts get the face on top of the depth copy
    // just as a single line does.
    if (depthPass) {
        FSkyggeMade = true;
        // The face pass gets the text as cut here and the original Rekt, so it recomputes the
        // margins and offsets without the depth shift.
        SkrivTekst(Can, Rekt, CTFont, tekst, FeltSit);
    }
}

// The longest prefix that fits; no ellipsis.
QString TCompoTekst::KlipTekst(TCanvas& Can, const QString& Tekst, int W) const {
    QString line;
    // Each step measures the prefix so far plus the next character alone; the first character that
    // would overflow W ends the prefix, which may be empty.
    for (const QChar c : Tekst) {
        if (Can.TextWidth(line) + Can.TextWidth(QString(c)) > W)
            break;
        line += c;
    }
    return line;
}

// '&' marks the next character, drawn underlined; each character is its own
// TextOut.
void TCompoTekst::SkrivGenkey(TCanvas& Can, int X, int Y, const QString& Tekst) const {
    // Drawing starts half an '&' width right of X, and each character is measured alone. A
    // trailing '&' is dropped, and '&&' gives an underlined '&'.
    X += Can.TextWidth(kAmp) / 2;
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        QString c(Tekst[i]);
        if (c == kAmp) {
            ++i;
            if (i >= Tekst.size())
                break;
            c = QString(Tekst[i]);
            Can.SetFontStyleFlag(fsUnderline, true);
            Can.TextOut(X, Y, c);
            Can.SetFontStyleFlag(fsUnderline, false);
        } else {
            Can.TextOut(X, Y, c);
        }
        X += Can.TextWidth(c);
    }
}

void TCompoTekst::SkrivOpdelt(TCanvas& Can, const TRect& R, const QString& Tekst) const {
    const int W = R.Width();
    if (Can.TextWidth(Tekst) <= W) {
        // Text that fits goes on one line at the top-left, ignoring alignment; wrapped lines also
        // all start at Left, from Top down.
        Can.TextOut(R.Left, R.Top, Tekst);
        return;
    }
    const int th = Can.TextHeight(Tekst);
    const int pitch = th + FLinieAfstand;
    // A word that does not fit the rest of the line moves to the next line.
    auto ordForLangt = [&](const QString& line, qsizetype i) {
        if (Tekst[i] != QLatin1Char(' '))
            return false;
        qsizetype end = Tekst.indexOf(QLatin1Char(' '), i + 1);
        if (end < 0)
            end = Tekst.size();
        // The measured word includes its leading space and runs to the next space or to the end.
        return Can.TextWidth(line) + Can.TextWidth(Tekst.mid(i, end - i)) > W;
    };
    QString line;
    const int X = R.Left;
    int Y = R.Top;
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        const QChar c = Tekst[i];
        if (Can.TextWidth(line) + Can.TextWidth(QString(c)) > W || ordForLangt(line, i)) {
            Can.TextOut(X, Y, line);
            // A character wider than the field never fits: without a positive
            // pitch the empty lines would repeat forever.
            if (pitch <= 0 && line.isEmpty() && c != QLatin1Char(' '))
                return;
            Y += pitch;
            if (Y + th > R.Bottom)
                return;
            line.clear();
            // A space that breaks the line is dropped; any other character is read again at the
            // start of the new line.
            if (c != QLatin1Char(' '))
                --i;
        } else {
            line += c;
        }
    }
    Can.TextOut(X, Y, line);
}

void TCompoTekst::SkrivLodret(TCanvas& Can, const TRect& R, const QString& Tekst) const {
    const int W = R.Width();
    const int H = R.Height();
    const int h = Can.TextHeight(Tekst);
    const int aw = Can.TextWidth(QStringLiteral("A"));
    int X = R.Left;
    // The column is one capital A wide, and a space advances half a row. Bottom alignment counts
    // every character as a full row, spaces and '&' markers too; Y is clamped, so overlong text
    // starts at the top.
    if (FAlignVandret == tvCenter)
        X = R.Left + (W - aw) / 2;
    else if (FAlignVandret == tvHojre)
        X = R.Right - aw;
    X = std::max(X, R.Left);

    int Y = R.Top;
    if (FAlignLodret == tlCenter) {
        int hoejde = 0;
        for (const QChar c : Tekst)
            hoejde += c == QLatin1Char(' ') ? h / 2 : h;
        Y = R.Top + (H - hoejde) / 2;
    } else if (FAlignLodret == tlNede) {
        Y = R.Bottom - int(Tekst.size()) * h;
    }
    Y = std::max(Y, R.Top);
    if (FGenkey)
        Y += Can.TextHeight(kAmp) / 2;

    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        const QChar c = Tekst[i];
        if (c == QLatin1Char(' ')) {
            Y += h / 2;
        } else if (FGenkey && c == QLatin1Char('&')) {
            ++i;
            if (i >= Tekst.size())
                break;
            Can.SetFontStyleFlag(fsUnderline, true);
            Can.TextOut(X, Y, QString(Tekst[i]));
            Can.SetFontStyleFlag(fsUnderline, false);
            Y += h;
        } else {
            Can.TextOut(X, Y, QString(c));
            Y += h;
        }
        // The height is checked after each step, so the first character is drawn before any height
        // test.
        if (Y + h > R.Bottom)
            break;
    }
}
