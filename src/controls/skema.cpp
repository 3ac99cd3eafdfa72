#include "skema.h"

#include "skematilgang.h"

TXMusOver::TXMusOver(QWidget* parent) : TXTekst(parent) {
    StartSamspil();
    // The schema grid's own rules: a pressed cell never keeps a hover look in a
    // tool grid, the cell that is down still takes one, a drag back into the pressed
    // cell leaves the hover alone, the press ends before the click is reported,
    // and Enter ignores a cell that is active.
    FRegler.TrykSlukkerOverIAlleTool = true;
    FRegler.NedeFaarOver = true;
    FRegler.TraekIndRoererIkkeOver = true;
    FRegler.SlipFoerKlik = true;
    FRegler.EnterKunOver = true;
    InstallerSkemaTilgang();
}

void TXMusOver::AktivFelt(int FeltNr, bool Aktiv) {
    if (!ErCelle(FeltNr))
        return;
    if (FToolFunktion)
        SaetOver(FeltNr, false);
    SaetAktiv(OldNr, false);
    SaetAktiv(FeltNr, Aktiv);
    NewNr = Aktiv ? FeltNr : -1;
    OldNr = NewNr;
}

void TXMusOver::InAktivFelt(int FeltNr, bool InAktiv) {
    SaetInAktiv(FeltNr, InAktiv);
}

void TXMusOver::OverFelt(int FeltNr, bool Over) {
    SaetOver(FeltNr, Over);
}

void TXMusOver::FjernAktiv() {
    SaetInAktiv(NewNr, false);
    NewNr = -1;
    OldNr = -1;
}

void TXMusOver::FjernOver() {
    SaetOver(OverNr, false);
    OverNr = -1;
}

TXMus::TXMus(QWidget* parent) : TXMusOver(parent) {
    FMusArt = saTool;
}

TXKey::TXKey(QWidget* parent) : TXMus(parent) {
    FTastArt = saTool;
}

TSkema::TSkema(QWidget* parent) : TXKey(parent) {
    resize(200, 100);
    FAntalVandret = 2;
    FAntalLodret = 4;
    SetAntalFelter(8);
    GrundRamme()->SetAfstandLodret(4);
    GrundRamme()->SetAfstandVandret(4);
    FeltRamme()->SetArt(rtIngen);
    FeltRamme()->SetBredde(1);
    FeltRamme()->SetAfstandLodret(4);
    FeltRamme()->SetAfstandVandret(2);
    FeltRamme()->SetFeltFarve(clWhite);
    SkemaRamme()->SetBredde(1);
    SkemaRamme()->SetFarve(clBtnFace);
    SkemaRamme()->SetFeltFarve(clBtnFace);
    SetMusOver(true);
}
