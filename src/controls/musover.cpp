/*
 * TMusOver adds per-field disabling, actions, hover and a list of items that grows and shrinks on
 * top of the text fields. Nummer maps a visible position to an item by adding StartNr. When
 * StartNr changes, StartNrSkiftet paints the fields again, gives a screen reader every name anew
 * and raises NytStartNr. Pointer input meant for the scroll bar goes to RulBar when there is one.
 */
#include "musover.h"

#include "feltertilgang.h"
#include "gittertilgang.h"
#include "rulbar.h"

#include <QAction>

TMusOver::TMusOver(QWidget* parent) : TTekstFelter(parent) {
    StartSamspil();
    FOnStartNr = [this] { StartNrSkiftet(); };
    InstallerFelterTilgang();
}

void TMusOver::KlikFelt(int FeltNr) {
    // A click counts only on a valid field within the shown ones that is not inactive, and only
    // while the widget is enabled.
    if (GyldigFelt(FeltNr) && FeltNr < FAntalFelter && FFelt[FeltNr].FSit != siInAktiv &&
        isEnabled())
        VaelgFelt(FeltNr);
}

void TMusOver::InAktivFelt(int FeltNr, bool InAktiv) {
    if (FeltNr < 0)
        return;
    // Before the first layout the state is only stored, and SikrFelt grows the field list. After
    // it, the change goes through SaetInAktiv.
    if (CompoMade) {
        SaetInAktiv(FeltNr, InAktiv);
        return;
    }
    SikrFelt(FeltNr);
    FFelt[FeltNr].FSit = InAktiv ? siInAktiv : siNormal;
}

void TMusOver::EnabledFelt(int FeltNr, bool Aktiv) {
    if (!GyldigFelt(FeltNr) || Aktiv == FFelt[FeltNr].ActionEnabled)
        return;
    SaetInAktiv(FeltNr, !Aktiv);
    // A hover on this field is dropped when its state changes.
    if (FeltNr == OverNr)
        OverNr = -1;
    FFelt[FeltNr].ActionEnabled = Aktiv;
}

void TMusOver::SetAction(int FeltNr, QAction* ActionName, bool Aktiv) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    FFelt[FeltNr].Action = ActionName;
    FFelt[FeltNr].ActionEnabled = Aktiv;
    // A disabled action leaves its field inactive from the start.
    if (!Aktiv)
        InitInAktiv(FeltNr);
}

void TMusOver::NormalFelt(int FeltNr) {
    SaetAktiv(FeltNr, false);
}

void TMusOver::OverFelt(int FeltNr, bool Over) {
    OverNr = FeltNr;
    SaetOver(FeltNr, Over);
}

void TMusOver::FjernAktiv() {
    if (!CompoMade)
        return;
    IngenAktiv();
    if (FEnFunktionel)
        SaetOver(OverNr, false);
}

void TMusOver::NytFelt(bool Aktiv) {
    const int pladser = FAntalLodret * FAntalVandret;
    // While there are fewer shown fields than places, one more field is shown.
    if (FAntalFelter < pladser)
        SetAntalFelter(FAntalFelter + 1);
    ++FAntalIalt;
    // The new last item is shown.
    if (FAntalIalt > pladser)
        SaetStartNr(FAntalIalt - FAntalFelter);
    if (Aktiv) {
        FFelt.resize(qMax(FAntalIalt, FAntalFelter));
        if (GyldigFelt(OldNr))
            FFelt[OldNr].FSit = siNormal;
        // The new active field is the last shown position, and the previous active field goes back
        // to normal.
        NewNr = FAntalFelter - 1;
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siAktiv;
        OldNr = NewNr;
    }
    NyLayout();
}

void TMusOver::FjernFelt() {
    // An empty list is left as it is.
    if (FAntalIalt == 0)
        return;
    // The number of shown fields shrinks only once all items fit in the places.
    if (FAntalIalt <= FAntalLodret * FAntalVandret)
        SetAntalFelter(FAntalFelter - 1);
    --FAntalIalt;
    if (StartNr() > 0)
        SaetStartNr(StartNr() - 1);
    // Any active marker is cleared, because its position no longer holds the same item.
    if (NewNr >= 0) {
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siNormal;
        NewNr = -1;
        OldNr = -1;
    }
    NyLayout();
}

bool TMusOver::UdfoerAction(int FeltNr) {
    if (!GyldigFelt(FeltNr) || !FFelt[FeltNr].Action)
        return false;
    FFelt[FeltNr].Action->trigger();
    return true;
}

void TMusOver::Animation(bool Start) {
    // Only a grid whose timer type is ttOver animates the hover.
    if (TimerType() != ttOver)
        return;
    if (Start)
        StartTimer();
    else
        SlutTimer();
}

void TMusOver::RulTryk(Qt::MouseButton Button, int X, int Y) {
    if (RulBar())
        RulBar()->MouseDown(Button, X, Y);
}

void TMusOver::RulFlyt(int X, int Y) {
    if (RulBar())
        RulBar()->MouseMove(X, Y);
}

void TMusOver::RulSlip(Qt::MouseButton Button, int X, int Y) {
    if (RulBar())
        RulBar()->MouseUp(Button, X, Y);
}

// The highlight cannot move that way: the list scrolls by one item.
void TMusOver::VedKant(int Key) {
    // Scrolling is possible only when some items are not shown. With NumLodret the fields run in
    // columns, so up and down are the scrolling keys.
    if (FAntalIalt <= FAntalFelter)
        return;
    const int tilbage = FNumLodret ? VK_UP : VK_LEFT;
    const int frem = FNumLodret ? VK_DOWN : VK_RIGHT;
    if (Key == tilbage)
        SetStartNr(StartNr() - 1);
    else if (Key == frem)
        SetStartNr(StartNr() + 1);
}

void TMusOver::KnapUdseende(int RammeBredde) {
    // Fields sink when pressed and rise under the pointer. The grid gets 4 pixels of spacing, and
    // the fields 2, inside a frame without bevel.
    SetReaktion(rtInd);
    SetOverReaktion(rtUd);
    GrundRamme()->SetAfstandLodret(4);
    GrundRamme()->SetAfstandVandret(4);
    FeltRamme()->SetArt(rtIngen);
    FeltRamme()->SetBredde(RammeBredde);
    FeltRamme()->SetFarve(clBtnFace);
    FeltRamme()->SetAfstandLodret(2);
    FeltRamme()->SetAfstandVandret(2);
    SetMusOver(true);
}

void TMusOver::StartNrSkiftet() {
    // The order is paint first, then screen-reader names, then the user's event.
    MalFelter();
    Tilgang::AlleNavne(this);
    if (FNytStartNr)
        FNytStartNr(this);
}
