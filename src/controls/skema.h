#pragma once

#include "xtekst.h"

// A schema grid that reacts: hover, focus, cursor and the cell state routines.
// Cells marked NoRespons take no part in any of it; events report cell numbers.
class TXMusOver : public TXTekst {
    Q_OBJECT
public:
    explicit TXMusOver(QWidget* parent = nullptr);

    void AktivFelt(int FeltNr, bool Aktiv);
    void InAktivFelt(int FeltNr, bool InAktiv);
    // Lights cell FeltNr or clears its look; the hovered number stays.
    void OverFelt(int FeltNr, bool Over);
    void FjernAktiv();
    void FjernOver();
};

// Push-button or tool behaviour of the pointer.
class TXMus : public TXMusOver {
    Q_OBJECT
public:
    explicit TXMus(QWidget* parent = nullptr);
};

// Keyboard operation: Enter chooses, Space switches the highlight, the arrow
// keys, Home and End move it.
class TXKey : public TXMus {
    Q_OBJECT
public:
    explicit TXKey(QWidget* parent = nullptr);
};

// The schema grid control.
class TSkema : public TXKey {
    Q_OBJECT
public:
    explicit TSkema(QWidget* parent = nullptr);
};
