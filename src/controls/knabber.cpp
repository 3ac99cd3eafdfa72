/*
 * The constructors choose saKnap pointer and key handling and give TKnabber one field in the
 * button look.
 */
#include "knabber.h"

TKnabMus::TKnabMus(QWidget* parent) : TMusOver(parent) {
    FMusArt = saKnap;
}

TKnabKey::TKnabKey(QWidget* parent) : TKnabMus(parent) {
    FTastArt = saKnap;
}

TKnabber::TKnabber(QWidget* parent) : TKnabKey(parent) {
    SetAntalVandret(1);
    SetAntalLodret(1);
    SetAntalFelter(1);
    KnapUdseende(2);
    SetFeltArt(faKnap);
}
