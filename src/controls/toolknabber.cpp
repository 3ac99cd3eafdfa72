#include "toolknabber.h"

void TToolMus::AktivFelt(int FeltNr, bool Aktiv) {
    if (!CompoMade) {
        if (Aktiv)
            InitAktiv(FeltNr);
        return;
    }
    if (ToolFunktion()) {
        SaetOver(FeltNr, false);
        if (ToolUdenAlleOppe())
            SaetAktiv(OldNr, false);
    }
    SaetAktiv(FeltNr, Aktiv);
    NewNr = Aktiv ? FeltNr : -1;
    OldNr = NewNr;
}

void TToolMus::SetStartNrAktiv(int Start, int FeltNr) {
    SetStartNr(Start);
    AktivFelt(FeltNr, true);
}

void TToolMus::MouseDown(Qt::MouseButton Button, int X, int Y) {
    if (FAntalFelter == 0)
        return;
    if (TabStop() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    const int i = RamtFelt(Button, X, Y);
    if (i >= 0)
        TrykFelt(i, FFelt[i].FSit);
}

void TToolMus::TrykFlyt(int X, int Y) {
    const bool inde = IFelt(NewNr, X, Y);
    if (!ToolFunktion()) {
        KnapFlyt(inde);
        return;
    }
    if (inde && !MouseOver) {
        ToolInde();
        if (FEnFunktionel)
            SaetOver(OverNr, false);
        MouseOver = true;
    } else if (!inde && MouseOver) {
        ToolUdenfor(false);
        MouseOver = false;
    }
}

void TToolMus::Slip(Qt::MouseButton Button, int X, int Y) {
    const bool inde = IFelt(NewNr, X, Y);
    if (!ToolFunktion()) {
        SaetAktiv(NewNr, false);
    } else if (inde) {
        ToolSlipInde();
    } else {
        ToolUdenfor(true);
    }
    if (inde) {
        UdfoerAction(NewNr);
        RaiseMus(Button, NewNr);
    }
    // Cleared only now, so a field painted from the handlers above is still
    // drawn as during a press.
    MouseNede = false;
    MouseOver = false;
}

void TToolKey::KeyDown(int Key) {
    if (FAntalFelter == 0)
        return;
    if (Key == VK_RETURN) {
        if (!OverVises())
            return;
        VaelgOver(Sit(OverNr));
        VaelgFelt(NewNr);
        return;
    }
    if (Key == VK_SPACE) {
        if (!FEnFunktionel)
            SkiftOverLook();
        return;
    }
    // End, Home and the arrow keys.
    const int t = NaesteFelt(Key);
    if (t < 0)
        return;
    if (t != OverNr) {
        FlytOver(t);
        if (FEnFunktionel)
            IngenAktiv();
        RaiseMusOver(OverNr);
        return;
    }
    // The highlight cannot move that way: scroll by one item.
    if (FAntalIalt <= FAntalFelter)
        return;
    const int tilbage = FNumLodret ? VK_UP : VK_LEFT;
    const int frem = FNumLodret ? VK_DOWN : VK_RIGHT;
    if (Key == tilbage)
        SetStartNr(StartNr() - 1);
    else if (Key == frem)
        SetStartNr(StartNr() + 1);
}

TToolKnabber::TToolKnabber(QWidget* parent) : TToolKey(parent) {
    SetAntalVandret(2);
    SetAntalLodret(2);
    SetAntalFelter(4);
    SetToolFunktion(true);
    KnapUdseende(1);
    SetFeltArt(faKnap);
}

TListe::TListe(QWidget* parent) : TToolKey(parent) {
    resize(width(), 78);
    SetAntalVandret(1);
    SetAntalLodret(4);
    SetAntalFelter(4);
    SetToolFunktion(true);
    SetRulFunktion(true);
    SetEnFunktionel(true);
    SetNumLodret(true);
    GrundRamme()->SetAfstandLodret(4);
    GrundRamme()->SetAfstandVandret(4);
    FeltRamme()->SetArt(rtIngen);
    FeltRamme()->SetBredde(1);
    FeltRamme()->SetFarve(clWhite);
    FeltRamme()->SetAfstandLodret(2);
    FeltRamme()->SetFeltFarve(clWhite);
    FeltRamme()->SetAktivFarve(clBlue);
    FeltRamme()->SetOverFarve(clGray);
    SetMusOver(true);
    SetFeltArt(faListe);
}
