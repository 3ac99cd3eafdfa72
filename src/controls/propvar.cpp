#include "propvar.h"

#include "canvas.h"

#include <QFocusEvent>

void TPropVar::TegnRulRekt(TCanvas& Can, const TXFeltRamme& F, const TRect& YR, quint8 s,
                           bool BrugOverFarve) const {
    TColor brush = F.FeltFarve();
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
    Can.SetPenColor(BrugOverFarve && over ? F.OverFarve() : brush);
    Can.Rectangle(YR);
}

bool TPropVar::FormFokus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}
