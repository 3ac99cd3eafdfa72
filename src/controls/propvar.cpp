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

void TPropVar::SaetAktiv(int, bool) {}
void TPropVar::SaetOver(int, bool) {}

void TPropVar::TrykFelt(int i, quint8 s) {
    NewNr = i;
    if (!FToolFunktion) {
        MouseNede = true;
        MouseOver = true;
        SaetAktiv(i, true);
        return;
    }
    if (FAlleOppe && i == OldNr) {
        KnabDown = s == siAktiv || s == siOverAktiv;
    } else {
        // Pressing the field that is down does nothing.
        if (i == OldNr)
            return;
        SaetAktiv(OldNr, false);
    }
    SaetAktiv(NewNr, true);
    if (FEnFunktionel)
        SaetOver(OverNr, false);
    MouseNede = true;
    MouseOver = true;
}

void TPropVar::KnapFlyt(bool Inde) {
    if (Inde && !MouseOver) {
        MouseOver = true;
        SaetAktiv(NewNr, true);
    } else if (!Inde && MouseOver) {
        MouseOver = false;
        SaetAktiv(NewNr, false);
    }
}

void TPropVar::ToolInde() {
    if (!(FAlleOppe && NewNr == OldNr))
        SaetAktiv(OldNr, false);
    SaetAktiv(NewNr, true);
}

void TPropVar::ToolUdenfor(bool Slip) {
    if (FAlleOppe && NewNr == OldNr) {
        SaetAktiv(NewNr, KnabDown);
    } else if (Slip) {
        SaetAktiv(NewNr, false);
        SaetAktiv(OldNr, true);
    } else {
        SaetAktiv(OldNr, true);
        SaetAktiv(NewNr, false);
    }
    if (FEnFunktionel)
        SaetOver(OverNr, true);
}

void TPropVar::VaelgOver(quint8 s) {
    if (!FToolFunktion) {
        NewNr = OverNr;
    } else if (FAlleOppe && NewNr == OldNr && OldNr == OverNr) {
        SaetAktiv(NewNr, s == siOver);
    } else {
        SaetAktiv(NewNr, false);
        NewNr = OverNr;
        OldNr = OverNr;
        SaetAktiv(NewNr, true);
    }
}

void TPropVar::FlytOver(int t) {
    SaetOver(OverNr, false);
    OverNr = t;
    SaetOver(t, true);
}

void TPropVar::TagOver(int i, const TRect& IR) {
    InRekt = IR;
    OverCurs = true;
    FlytOver(i);
    if (FEnFunktionel)
        IngenAktiv();
}

void TPropVar::IngenAktiv() {
    SaetAktiv(NewNr, false);
    NewNr = -1;
    OldNr = -1;
}

void TPropVar::ToolSlipInde() {
    if (FAlleOppe && NewNr == OldNr) {
        SaetAktiv(NewNr, !KnabDown);
    } else {
        SaetAktiv(OldNr, false);
        SaetAktiv(NewNr, true);
    }
    // Both fields are repainted at once, so the new one is on screen before
    // anything reacts to the click.
    OldNr = NewNr;
    if (FEnFunktionel)
        SaetOver(OverNr, false);
    // The field that is down no longer counts as hovered for the cursor.
    if (!FAlleOppe) {
        OverCurs = false;
        unsetCursor();
    }
}
