/*
 * Lays out and draws a grid of cells whose first row and column can be header cells with a frame
 * of their own. BeregnFelter splits the content rectangle into cell sizes, places the cells, and
 * decides for each cell whether it is a header and whether it answers the pointer. The Init
 * functions set a cell's state before layout and grow the cell array as needed. MalFelt queues
 * single cells, and Paint then redraws only those cells when the paint region holds nothing else.
 */
#include "xfelter.h"

#include "canvas.h"

#include <QPaintEvent>

namespace {

// Splits a length over `antal` cells with `afstand` between them; a fixed size
// for the first cell leaves the rest to the others. Moves `start` by half the
// spare pixels and returns the size of an ordinary cell.
int DelLaengde(int laengde, int antal, int fast, int afstand, int& start) {
    if (fast != 0 && antal == 1)
        return fast; // the only cell is the fixed one
    // Example: laengde 100, antal 3, afstand 4 and no fixed cell give rest 92 and n 3, so cells
    // are 30 and start moves by (92 % 3) / 2 = 1; with fast 20, rest is 72, n is 2, and cells are
    // 36 with no shift.
    const int rest = laengde - (antal - 1) * afstand - fast;
    const int n = fast != 0 ? antal - 1 : antal;
    start += (rest % n) / 2;
    return rest / n;
}

} // namespace

TXFelter::TXFelter(QWidget* parent)
    : TSamspil(parent), FSkemaRamme(std::make_unique<TXListeRamme>()) {
    FAutoDim = true;
    FReaktion = rtInd;
    FOverReaktion = rtUd;
    // Both the ordinary and the header frame fill their cells with the button face colour, and a
    // change to either lays the grid out again.
    for (TXRamme* r :
         {static_cast<TXRamme*>(FFeltRamme.get()), static_cast<TXRamme*>(FSkemaRamme.get())}) {
        r->SetFarveFelt(true);
        r->SetFeltFarve(clBtnFace);
        r->SetOnChange([this](TXRamme*) { NyLayout(); });
    }
}

TXFelter::~TXFelter() = default;

void TXFelter::InitFelt(int FeltAntal) {
    FFelt.resize(qMax(FeltAntal, 0));
}

// Only grows the array until index FeltNr exists; it never shrinks it.
void TXFelter::Laengde(int FeltNr) {
    if (FFelt.size() < FeltNr + 1)
        FFelt.resize(FeltNr + 1);
}

void TXFelter::InitNormal(int FeltNr) {
    if (FeltNr < 0)
        return;
    Laengde(FeltNr);
    quint8& s = FFelt[FeltNr].FSit;
    // A cell that was active no longer is, so the active numbers are cleared and no later step
    // refers to it.
    if (s == siAktiv || s == siOverAktiv) {
        NewNr = -1;
        OldNr = -1;
    }
    s = siNormal;
}

void TXFelter::InitAktiv(int FeltNr) {
    if (FeltNr < 0)
        return;
    Laengde(FeltNr);
    FFelt[FeltNr].FSit = siAktiv;
    NewNr = FeltNr;
    OldNr = FeltNr;
}

void TXFelter::InitOver(int FeltNr) {
    if (FeltNr < 0)
        return;
    Laengde(FeltNr);
    FFelt[FeltNr].FSit = siOver;
    OverNr = FeltNr;
}

void TXFelter::InitInAktiv(int FeltNr) {
    if (FeltNr < 0)
        return;
    Laengde(FeltNr);
    FFelt[FeltNr].FSit = siInAktiv;
}

void TXFelter::EnabledAll(bool Enabled) {
    // The array may be shorter than FAntalFelter, so it is grown before the loop indexes it.
    if (FAntalFelter > 0)
        Laengde(FAntalFelter - 1);
    for (int i = 0; i < FAntalFelter; ++i)
        FFelt[i].FSit = Enabled ? siNormal : siInAktiv;
    update();
}

void TXFelter::Beregn() {
    TSamspil::Beregn();
    // Without TilpasAlign the cells keep their places when the control is resized.
    if (!FelterBeregnet || FFeltRamme->TilpasAlign())
        BeregnFelter();
}

void TXFelter::BeregnFelter() {
    const TXFeltRamme& F = *FFeltRamme;
    const TXListeRamme& S = *FSkemaRamme;
    const int V = FAntalVandret;
    const int L = FAntalLodret;
    FFelt.resize(qMax(FAntalFelter, 0));
    // With no cells this returns before FelterBeregnet and CompoMade are set, so the next Beregn
    // tries again.
    if (FFelt.isEmpty())
        return;

    int left = CompoRekt.Left;
    int top = CompoRekt.Top;
    // Cell sizes are taken from the content rectangle only under FAutoDim; a nonzero header width
    // or height from the schema frame sizes the first column or row.
    if (FAutoDim) {
        FFeltBredde =
            DelLaengde(CompoRekt.Right - left, V, S.FeltBredde(), F.AfstandLodret(), left);
        FFeltHojde = DelLaengde(CompoRekt.Bottom - top, L, S.FeltHojde(), F.AfstandVandret(), top);
    }
    // The header sizes go by the row-by-row positions, also under NumLodret.
    PlacerFelter(
        FFelt, left, top, F,
        [&](int i) { return i % V == 0 && S.FeltBredde() != 0 ? S.FeltBredde() : FFeltBredde; },
        [&](int i) { return i < V && S.FeltHojde() != 0 ? S.FeltHojde() : FFeltHojde; });

    const TRetning ret = S.Retning();
    for (int i = 0; i < FFelt.size(); ++i) {
        TXFelt& c = FFelt[i];
        const bool foersteKolonne = i % V == 0;
        const bool foersteRaekke = i < V;
        // For example, with V 3 and reLodret, cells 0, 3 and 6 are headers; with reBegge, cells 1
        // and 2 are headers as well.
        if (i == 0)
            c.SkemaFelt = ret != reIngen;
        else if (foersteKolonne)
            c.SkemaFelt = ret == reLodret || ret == reBegge;
        else if (foersteRaekke)
            c.SkemaFelt = ret == reVandret || ret == reBegge;
        else
            c.SkemaFelt = false;
        // The inner area lies inside the header frame, and also inside the field frame under
        // IndreFelt.
        c.SIR = c.YR.Shrunk(S.Bredde() + (S.IndreFelt() ? F.Bredde() : 0));

        // Under NoNulMus the corner cell ignores the pointer, whatever KlikType says.
        if (i == 0 && S.NoNulMus()) {
            c.NoRespons = true;
            continue;
        }
        // Example with V 3 and ktBegge: cell 3 (first column) and cell 1 (first row) respond, but
        // cell 4 does not.
        switch (S.KlikType()) {
        case ktLodret:
            c.NoRespons = !foersteKolonne;
            break;
        case ktVandret:
            c.NoRespons = !foersteRaekke;
            break;
        case ktBegge:
            c.NoRespons = !foersteKolonne && !foersteRaekke;
            break;
        case ktIndre:
            c.NoRespons = c.SkemaFelt;
            break;
        case ktAlle:
            c.NoRespons = false;
            break;
        case ktIngen:
            c.NoRespons = true;
            break;
        }
    }
    FelterBeregnet = true;
    CompoMade = true;
}

void TXFelter::TegnRamme(TXRamme& R, TCanvas& Can, const TRect& r, quint8 s) {
    // siOverAktiv counts as both active and over, and it takes the active frame art FReaktion
    // rather than FOverReaktion.
    const bool aktiv = s == siAktiv || s == siOverAktiv;
    const bool over = s == siOver || s == siOverAktiv;
    if (FBrugAktivFarve)
        R.SetFarveAktiv(aktiv);
    if (FBrugOverFarve)
        R.SetFarveOver(over);
    if (FBrugOmrids)
        R.SetAnvendOmrids(over);
    if (aktiv)
        R.MakeRammeArt(Can, r, FReaktion);
    else if (s == siOver)
        R.MakeRammeArt(Can, r, FOverReaktion);
    else
        R.MakeRamme(Can, r);
}

void TXFelter::TegnFelt(TCanvas& Can, int i) {
    if (!ErCelle(i))
        return;
    const TXFelt& f = FFelt[i];
    if (f.SkemaFelt) {
        if (i == 0 && FSkemaRamme->NoNulFelt())
            return;
        // A header frame goes round the inner rectangle IR under IndreFelt, and otherwise round
        // the outer YR.
        TegnRamme(*FSkemaRamme, Can, FSkemaRamme->IndreFelt() ? f.IR : f.YR, f.FSit);
    } else if (FRulFunktion) {
        TegnRulRekt(Can, *FFeltRamme, f.YR, f.FSit, FBrugOverFarve);
    } else {
        TegnRamme(*FFeltRamme, Can, f.YR, f.FSit);
    }
}

void TXFelter::MalFelt(int i) {
    if (!CompoMade || !ErCelle(i))
        return;
    // Kept in FCeller so the coming paint can tell that only queued cells need drawing.
    const QRect celle = FFelt[i].YR.ToQRectInclusive();
    FCeller += celle;
    update(celle);
}

void TXFelter::paintEvent(QPaintEvent* event) {
    FMaleOmraade = event->region();
    TSamspil::paintEvent(event);
    // Cleared after each paint, so a later full repaint is not mistaken for a cell repaint.
    FCeller = QRegion();
}

void TXFelter::Paint(TCanvas& Can) {
    FTegnCeller.clear();
    // A paint is cell-only when every part of its region lies in queued cells; then only the cells
    // touching the region are redrawn.
    const bool kunCeller = CompoMade && !FCeller.isEmpty() && (FMaleOmraade - FCeller).isEmpty();
    if (kunCeller) {
        // A cell repaint: the layout and the content rectangle stay as they are.
        TGrundFelt::Paint(Can);
        TegnGrund(Can);
        for (int i = 0; i < AntalCeller(); ++i)
            if (FMaleOmraade.intersects(FFelt[i].YR.ToQRectInclusive()))
                FTegnCeller.append(i);
    } else {
        TSamspil::Paint(Can);
        for (int i = 0; i < AntalCeller(); ++i)
            FTegnCeller.append(i);
    }
    for (int i : FTegnCeller)
        TegnFelt(Can, i);
}
