#include "knabber.h"

void TKnabMus::MouseDown(Qt::MouseButton Button, int X, int Y) {
    if (FAntalFelter == 0)
        return;
    const int i = RamtFelt(Button, X, Y);
    if (i < 0)
        return;
    NewNr = i;
    // Set before the repaint, so that a hovered field is drawn pressed.
    MouseNede = true;
    MouseOver = true;
    if (TimerType() == ttOver)
        SlutTimer();
    SaetAktiv(i, true);
}

void TKnabMus::TrykFlyt(int X, int Y) {
    KnapFlyt(IFelt(NewNr, X, Y));
}

void TKnabMus::Slip(Qt::MouseButton Button, int X, int Y) {
    MouseNede = false;
    MouseOver = false;
    // SaetAktiv repaints at once: the released field is on screen before anything
    // reacts to the click, and no other input runs in between.
    SaetAktiv(NewNr, false);
    const bool inde = IFelt(NewNr, X, Y);
    if (TimerType() == ttOver)
        StartTimer();
    if (!inde)
        return;
    UdfoerAction(NewNr);
    RaiseMus(Button, NewNr);
}

void TKnabKey::KeyDown(int Key) {
    if (FAntalFelter == 0)
        return;
    if (Key == VK_RETURN) {
        if (!OverVises())
            return;
        NewNr = OverNr;
        VaelgFelt(NewNr);
    } else if (Key == VK_SPACE) {
        SkiftOverLook();
    } else {
        // End, Home and the arrow keys.
        const int t = NaesteFelt(Key);
        if (t < 0 || t == OverNr)
            return;
        FlytOver(t);
        RaiseMusOver(OverNr);
    }
}

TKnabber::TKnabber(QWidget* parent) : TKnabKey(parent) {
    SetAntalVandret(1);
    SetAntalLodret(1);
    SetAntalFelter(1);
    KnapUdseende(2);
    SetFeltArt(faKnap);
}
