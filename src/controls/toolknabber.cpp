/*
 * Constructors preset tool grids: TToolMus and TToolKey mark their pointer and key handling as
 * saTool, TToolKnabber makes a 2×2 grid of four buttons, and TListe makes a scrolling column of
 * four cells with white fields, a blue active cell and a grey hover mark. AktivFelt sets the
 * active field from code; before the layout exists it only records the state through InitAktiv.
 */
#include "toolknabber.h"

TToolMus::TToolMus(QWidget* parent) : TMusOver(parent) {
    FMusArt = saTool;
}

void TToolMus::AktivFelt(int FeltNr, bool Aktiv) {
    if (!CompoMade) {
        if (Aktiv)
            InitAktiv(FeltNr);
        return;
    }
    // Under ToolFunktion the field's hover mark is dropped, and with ToolUdenAlleOppe the
    // previously active field is released first.
    if (ToolFunktion()) {
        SaetOver(FeltNr, false);
        if (ToolUdenAlleOppe())
            SaetAktiv(OldNr, false);
    }
    SaetAktiv(FeltNr, Aktiv);
    // NewNr and OldNr both end at the field, or at -1 when it was cleared.
    NewNr = Aktiv ? FeltNr : -1;
    OldNr = NewNr;
}

void TToolMus::SetStartNrAktiv(int Start, int FeltNr) {
    SetStartNr(Start);
    AktivFelt(FeltNr, true);
}

TToolKey::TToolKey(QWidget* parent) : TToolMus(parent) {
    FTastArt = saTool;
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
