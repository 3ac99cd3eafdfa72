#pragma once

#include "musover.h"

// Tool-palette pointer handling: the field last clicked stays down until
// another is clicked, or with AlleOppe until it is clicked again. Without
// ToolFunktion a press and release inside one field is a click.
class TToolMus : public TMusOver {
    Q_OBJECT
public:
    explicit TToolMus(QWidget* parent = nullptr);

    // Makes a field the active one, or clears it, from code.
    void AktivFelt(int FeltNr, bool Aktiv);
    // Shows the items from Start on with field FeltNr as the active one, in one paint.
    void SetStartNrAktiv(int Start, int FeltNr);
};

// Keyboard operation of the tool grid; scrolls when the highlight cannot move.
class TToolKey : public TToolMus {
    Q_OBJECT
public:
    explicit TToolKey(QWidget* parent = nullptr);
};

// Tool buttons.
class TToolKnabber : public TToolKey {
    Q_OBJECT
public:
    explicit TToolKnabber(QWidget* parent = nullptr);
};

// A list: a column of cells, the active one filled, with a highlight that
// follows the pointer. Always a tool grid.
class TListe : public TToolKey {
    Q_OBJECT
public:
    explicit TListe(QWidget* parent = nullptr);
};
