#pragma once

#include "grundfelt.h"

// The state of one field.
enum TFeltSit : quint8 { siNormal, siAktiv, siOver, siOverAktiv, siInAktiv };

// The settings of a grid (counts, field size, reactions) and the numbers of
// its active and hovered fields.
class TPropVar : public TRammeFelt {
    Q_OBJECT
public:
    using TRammeFelt::TRammeFelt;

    int AntalVandret() const { return FAntalVandret; }
    void SetAntalVandret(int v) { SetLayout(FAntalVandret, v); }
    int AntalLodret() const { return FAntalLodret; }
    void SetAntalLodret(int v) { SetLayout(FAntalLodret, v); }
    int AntalFelter() const { return FAntalFelter; }
    void SetAntalFelter(int v) { SetLayout(FAntalFelter, v); }
    bool AutoDim() const { return FAutoDim; }
    void SetAutoDim(bool v) { SetLayout(FAutoDim, v); }
    bool NumLodret() const { return FNumLodret; }
    void SetNumLodret(bool v) { SetLayout(FNumLodret, v); }
    int FeltBredde() const { return FFeltBredde; }
    void SetFeltBredde(int v) {
        FFeltBredde = v;
        update();
    }
    int FeltHojde() const { return FFeltHojde; }
    void SetFeltHojde(int v) {
        FFeltHojde = v;
        update();
    }
    TRammeType Reaktion() const { return FReaktion; }
    void SetReaktion(TRammeType v) { FReaktion = v; }
    TRammeType OverReaktion() const { return FOverReaktion; }
    void SetOverReaktion(TRammeType v) { FOverReaktion = v; }
    bool EnFunktionel() const { return FEnFunktionel; }
    void SetEnFunktionel(bool v) { FEnFunktionel = v; }
    bool RulFunktion() const { return FRulFunktion; }
    void SetRulFunktion(bool v) { FRulFunktion = v; }
    bool NoFoNoAktiv() const { return FNoFoNoAktiv; }
    void SetNoFoNoAktiv(bool v) { FNoFoNoAktiv = v; }
    bool NoFoNoOver() const { return FNoFoNoOver; }
    void SetNoFoNoOver(bool v) { FNoFoNoOver = v; }

    int GetAktivNr() const { return NewNr; }
    int GetOverNr() const { return OverNr; }
    void SetOverNr(int FeltNr) { OverNr = FeltNr; }

protected:
    // Stores a setting that shapes the layout: on change the layout is stale
    // and the control is painted again.
    template <typename T> void SetLayout(T& field, T v) {
        if (field == v)
            return;
        field = v;
        FelterBeregnet = false;
        update();
    }

    int FAntalVandret = 0;
    int FAntalLodret = 0;
    int FAntalFelter = 0;
    bool FAutoDim = false;
    bool FNumLodret = false;
    int FFeltBredde = 0;
    int FFeltHojde = 0;
    TRammeType FReaktion = rtIngen;
    TRammeType FOverReaktion = rtIngen;
    bool FEnFunktionel = false;
    bool FRulFunktion = false;
    bool FNoFoNoAktiv = false;
    bool FNoFoNoOver = false;

    // Active field, the field that stays down in a tool grid, hovered field;
    // -1 for none.
    int NewNr = 0;
    int OldNr = 0;
    int OverNr = 0;
    bool CompoMade = false;
    bool FelterBeregnet = false;
    // Pointer flags of the interactive grids.
    bool MusMove = false;
    bool OverCurs = false;
};
