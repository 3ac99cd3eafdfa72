/*
 * Lays out a grid of fields inside the content rectangle, keeps each field's state, paints each
 * field's frame by that state, and shows a window of FAntalFelter items out of FAntalIalt,
 * starting at FStartNr. Beregn runs the base layout and then BeregnFelter, which sizes and places
 * the fields and sets CompoMade. Paint then draws each field through TegnFelt. The Init methods
 * set one field's state and grow the array with SikrFelt, so they can run before the first layout.
 * NewNr, OldNr and OverNr hold the indices of the active and lit fields. SetStartNr, EnabledAll
 * and the layout code keep them in step, and later repaints are queued through TegnStraks.
 */
#include "felter.h"

#include "canvas.h"
#include "rulbar.h"

#include <QPointer>

TFelter::TFelter(QWidget* parent) : TSamspil(parent) {
    // Any change to the field frame lays the grid out again.
    FFeltRamme->SetOnChange([this](TXRamme*) { FeltRammeChange(); });
}

TFelter::~TFelter() = default;

// Clamps to the last start that still fills the window. With FAntalIalt 20, FAntalFelter 8 and v
// 15, v becomes 12. When there are fewer items than fields, the first step gives a negative start
// and the second step makes it 0.
void TFelter::SetStartNr(int v) {
    if (v + FAntalFelter > FAntalIalt)
        v = FAntalIalt - FAntalFelter;
    if (v < 0)
        v = 0;
    if (v == FStartNr)
        return;
    // The active field belonged to the old item window, so it goes back to normal. Both indices
    // are cleared so no field counts as active.
    if (NewNr >= 0) {
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siNormal;
        NewNr = -1;
        OldNr = -1;
    }
    FStartNr = v;
    if (FRulBar)
        FRulBar->SetPosition(v);
    // OverNr is left as it is, but its field stops looking lit.
    if (GyldigFelt(OverNr))
        FFelt[OverNr].FSit = siNormal;
    // Before the first layout the callback is never made; the control is only queued for a
    // repaint.
    if (CompoMade && FOnStartNr)
        FOnStartNr();
    else
        update();
}

void TFelter::SetAntalIalt(int v) {
    if (v == FAntalIalt)
        return;
    FAntalIalt = v;
    NyLayout();
}

void TFelter::SetRulBar(TRulBar* v) {
    FRulBar = v;
    if (v) {
        // With a bar, the total is raised to at least the visible count, so the bar's range
        // FAntalIalt - FAntalFelter never goes below 0.
        if (FAntalIalt < FAntalFelter)
            FAntalIalt = FAntalFelter;
        // The bar is not ours and may outlive the grid.
        v->SetOnChange([self = QPointer<TFelter>(this)] {
            if (self)
                self->NyLayout();
        });
        v->SetOnPosition([self = QPointer<TFelter>(this)](int position) {
            if (self)
                self->SetStartNr(position);
        });
    }
    NyLayout();
}

void TFelter::SikrFelt(int n) {
    // Grows the array only, never shrinks it. For example, n 4 with a size of 2 gives a size of 5.
    if (FFelt.size() < n + 1)
        FFelt.resize(n + 1);
}

void TFelter::InitFelt(int FeltAntal) {
    FFelt.resize(qMax(FeltAntal, 0));
}

void TFelter::InitNormal(int FeltNr) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    // Before the layout, this only makes room. The state is set once fields exist.
    if (!CompoMade)
        return;
    NewNr = -1;
    OldNr = -1;
    FFelt[FeltNr].FSit = siNormal;
}

void TFelter::InitAktiv(int FeltNr) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    FFelt[FeltNr].FSit = siAktiv;
    NewNr = FeltNr;
    OldNr = FeltNr;
}

void TFelter::InitOver(int FeltNr) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    FFelt[FeltNr].FSit = siOver;
    OverNr = FeltNr;
}

void TFelter::InitInAktiv(int FeltNr) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    FFelt[FeltNr].FSit = siInAktiv;
}

void TFelter::EnabledAll(bool Aktiv) {
    // Before the first layout, the array gets one entry per field so the loop below reaches them
    // all.
    if (!CompoMade)
        FFelt.resize(qMax(FAntalFelter, 0));
    // The control's own state, whatever its parents say.
    if (!testAttribute(Qt::WA_ForceDisabled) == Aktiv)
        return;
    setEnabled(Aktiv);
    for (int i = 0; i < FFelt.size(); ++i) {
        TFelt& f = FFelt[i];
        // Disabling marks the active field in Checked, and enabling makes it active again. If
        // several fields are marked, the last one sets NewNr and OldNr.
        if (!Aktiv) {
            if (f.FSit == siAktiv)
                f.Checked = true;
            f.FSit = siInAktiv;
            NewNr = -1;
            OldNr = -1;
        } else if (f.Checked) {
            f.Checked = false;
            f.FSit = siAktiv;
            NewNr = i;
            OldNr = i;
        } else {
            f.FSit = siNormal;
        }
    }
    if (CompoMade)
        update();
}

void TFelter::FeltRammeChange() {
    // Once the frame draws an outline of its own, the hover outline is switched off.
    if (FFeltRamme->Omrids())
        FBrugOmrids = false;
    NyLayout();
}

void TFelter::Beregn() {
    TSamspil::Beregn();
    BeregnFelter();
}

void TFelter::BeregnFelter() {
    const TXFeltRamme& f = *FFeltRamme;
    FFelt.resize(qMax(FAntalFelter, 0));
    if (FAntalFelter <= 0)
        return;
    int left = CompoRekt.Left;
    int top = CompoRekt.Top;
    int b = CompoRekt.Width();
    int c = CompoRekt.Height();
    if (FRulBar) {
        if (FAntalIalt < FAntalFelter)
            FAntalIalt = FAntalFelter;
        FRulBar->Beregn(CompoRekt, FAntalIalt - FAntalFelter);
        FRulBar->SetPosition(FStartNr);
        const int plads = FRulBar->Bredde() + FRulBar->Afstand() + 1;
        // The bar's width, its gap and one more pixel come off the side the bar runs along.
        if (FRulBar->Lodret())
            b -= plads;
        else
            c -= plads;
    }
    // Gaps sit only between fields. For example, a width of 300 with 3 columns and a gap of 5
    // gives b = 290, a field width of 96 and a remainder of 2, which shifts left by 1 to centre
    // the grid.
    b -= (FAntalVandret - 1) * f.AfstandLodret();
    FFeltBredde = b / FAntalVandret;
    c -= (FAntalLodret - 1) * f.AfstandVandret();
    FFeltHojde = c / FAntalLodret;
    left += (b % FAntalVandret) / 2;
    top += (c % FAntalLodret) / 2;
    PlacerFelter(
        FFelt, left, top, f, [this](int) { return FFeltBredde; },
        [this](int) { return FFeltHojde; });
    // Both flags are set only after the field rectangles exist. Code that checks CompoMade relies
    // on YR being valid.
    FelterBeregnet = true;
    CompoMade = true;
}

void TFelter::TegnFelt(TCanvas& Can, int i) {
    if (!GyldigFelt(i))
        return;
    TXFeltRamme& f = *FFeltRamme;
    const TFelt& felt = FFelt[i];
    const quint8 s = felt.FSit;
    const bool over = s == siOver || s == siOverAktiv;
    if (FRulFunktion) {
        Can.SetBrushStyle(bsSolid);
        TegnRulRekt(Can, f, felt.YR, s, FBrugOverFarve);
        return;
    }
    if (FBrugAktivFarve)
        f.SetFarveAktiv(s == siAktiv || s == siOverAktiv);
    // When ToolUdenAlleOppe() holds, only a field that is lit and not active gets the over colour.
    if (FBrugOverFarve)
        f.SetFarveOver(ToolUdenAlleOppe() ? s == siOver : over);
    if (FBrugOmrids)
        f.SetAnvendOmrids(over);
    switch (s) {
    case siAktiv:
        f.MakeRammeArt(Can, felt.YR, FReaktion);
        break;
    case siOver:
        f.MakeRammeArt(Can, felt.YR, FOverReaktion);
        break;
    case siOverAktiv:
        // A field that is both lit and active looks pressed in tool mode or while the mouse is
        // down, and lit otherwise.
        f.MakeRammeArt(Can, felt.YR, FToolFunktion || MouseNede ? FReaktion : FOverReaktion);
        break;
    default:
        f.MakeRamme(Can, felt.YR);
        break;
    }
}

void TFelter::Paint(TCanvas& Can) {
    TSamspil::Paint(Can);
    if (FAntalFelter == 0)
        return;
    // TegnFelt skips any index beyond the array, so a short FFelt is drawn only as far as it goes.
    for (int i = 0; i < FAntalFelter; ++i)
        TegnFelt(Can, i);
    if (FRulBar)
        FRulBar->Paint(Can);
}

// Queued, not painted at once: the changes of one command, in every grid of a
// window, reach the screen together in that window's next frame.
void TFelter::TegnStraks(const QRegion& Region) {
    if (!Region.isEmpty())
        update(Region);
}

void TFelter::MalFelt(int i) {
    // Only fields in the visible count are queued, and only after the layout.
    if (CompoMade && GyldigFelt(i) && i < FAntalFelter)
        TegnStraks(FeltOmraade(i));
}

void TFelter::MalFelter() {
    if (!CompoMade)
        return;
    QRegion region;
    // The count is bounded by the array size as well, because FeltOmraade indexes FFelt without
    // checking.
    const int n = qMin(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        region += FeltOmraade(i);
    TegnStraks(region);
}
