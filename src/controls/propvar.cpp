/*
 * TPropVar gives the fields' frame a button-face fill. Each Brug setter stores its flag and
 * switches the matching per-field switch of the frame off. TegnRulRekt fills a scroll-list field
 * by its state.
 */
#include "propvar.h"

#include "canvas.h"

#include <QFocusEvent>

TPropVar::TPropVar(QWidget* parent)
    : TRammeFelt(parent), FFeltRamme(std::make_unique<TXFeltRamme>()) {
    FFeltRamme->SetFarveFelt(true);
    FFeltRamme->SetFeltFarve(clBtnFace);
}

TPropVar::~TPropVar() = default;

void TPropVar::SetBrugAktivFarve(bool v) {
    FBrugAktivFarve = v;
    // The per-field switch is silent and is rewritten for each painted field anyway.
    FFeltRamme->SetFarveAktiv(false);
}

void TPropVar::SetBrugOverFarve(bool v) {
    FBrugOverFarve = v;
    FFeltRamme->SetFarveOver(false);
}

void TPropVar::SetBrugOmrids(bool v) {
    FBrugOmrids = v;
    FFeltRamme->SetAnvendOmrids(false);
}

void TPropVar::TegnRulRekt(TCanvas& Can, const TXFeltRamme& F, const TRect& YR, quint8 s,
                           bool BrugOverFarve) const {
    TColor brush = F.FeltFarve();
    // An active field and a pressed hovered field get the active colour. A hovered field gets it
    // only under EnFunktionel. An inactive field gets the hover colour, and any other state gets
    // the field colour.
    switch (s) {
    case siAktiv:
    case siOverAktiv:
        brush = F.AktivFarve();
        break;
    case siOver:
        brush = FEnFunktionel ? F.AktivFarve() : F.FeltFarve();
        break;
    case siInAktiv:
        brush = F.OverFarve();
        break;
    default:
        break;
    }
    const bool over = s == siOver || s == siOverAktiv;
    Can.SetBrushColor(brush);
    // When the outline is not in the hover colour, the pen matches the fill, so no outline shows.
    Can.SetPenColor(BrugOverFarve && over ? F.OverFarve() : brush);
    Can.Rectangle(YR);
}

bool TPropVar::FormFokus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}
