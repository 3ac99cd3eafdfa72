#pragma once

#include "grundfelt.h"

#include <QList>
#include <memory>

// The state of one field.
enum TFeltSit : quint8 { siNormal, siAktiv, siOver, siOverAktiv, siInAktiv };

// Where a field lies and the state it shows; each kind of grid adds its own.
struct TFeltPlads {
    int Nummer = 0;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    // Frame rectangle, right and bottom included.
    TRect YR;
    // YR inside the field frame: the hit area, and where an ordinary field's
    // picture and text go.
    TRect IR;
    quint8 FSit = siNormal;
};

// The settings of a grid (counts, field size, reactions), the numbers of its
// active and hovered fields and the pointer flags its interaction keeps.
class TPropVar : public TRammeFelt {
    Q_OBJECT
public:
    explicit TPropVar(QWidget* parent = nullptr);
    ~TPropVar() override;

    // The fields' frame, and whether the active, hovered and outline colours are
    // drawn by the grid rather than by the frame.
    TXFeltRamme* FeltRamme() const { return FFeltRamme.get(); }
    bool BrugAktivFarve() const { return FBrugAktivFarve; }
    void SetBrugAktivFarve(bool v);
    bool BrugOverFarve() const { return FBrugOverFarve; }
    void SetBrugOverFarve(bool v);
    bool BrugOmrids() const { return FBrugOmrids; }
    void SetBrugOmrids(bool v);

    int AntalVandret() const { return FAntalVandret; }
    void SetAntalVandret(int v) {
        SetLayout(FAntalVandret, v);
        TilpasAntalFelter();
    }
    int AntalLodret() const { return FAntalLodret; }
    void SetAntalLodret(int v) {
        SetLayout(FAntalLodret, v);
        TilpasAntalFelter();
    }
    // The fields shown: as many as asked for, at most AntalVandret x AntalLodret. A
    // wish for more is kept, so the order of the three setters does not matter and a
    // larger grid shows the fields asked for.
    int AntalFelter() const { return FAntalFelter; }
    void SetAntalFelter(int v) {
        FOensketFelter = v;
        TilpasAntalFelter();
    }
    bool AutoDim() const { return FAutoDim; }
    void SetAutoDim(bool v) { SetLayout(FAutoDim, v); }
    bool NumLodret() const { return FNumLodret; }
    void SetNumLodret(bool v) { SetLayout(FNumLodret, v); }
    int FeltBredde() const { return FFeltBredde; }
    void SetFeltBredde(int v) { SetLayout(FFeltBredde, v); }
    int FeltHojde() const { return FFeltHojde; }
    void SetFeltHojde(int v) { SetLayout(FFeltHojde, v); }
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
    bool ToolFunktion() const { return FToolFunktion; }
    void SetToolFunktion(bool v) { FToolFunktion = v; }
    bool AlleOppe() const { return FAlleOppe; }
    void SetAlleOppe(bool v) { FAlleOppe = v; }

    int GetAktivNr() const { return NewNr; }
    int GetOverNr() const { return OverNr; }
    void SetOverNr(int FeltNr) { OverNr = FeltNr; }

protected:
    // False for a focus change because another window became active or a popup
    // opened: that is no focus change inside the form.
    static bool FormFokus(const QFocusEvent* event);

    // Stores a setting that shapes the layout: on change the control is laid out
    // again at once and painted again.
    template <typename T> void SetLayout(T& field, T v) {
        if (field == v)
            return;
        field = v;
        NyLayout();
    }
    // The settings changed: the fields are laid out again, also where they keep
    // their places on a resize.
    void NyLayout() {
        FelterBeregnet = false;
        Beregn();
        update();
    }
    // Places the first AntalFelter fields from (Left, Top), row by row or, under
    // NumLodret, column by column, with F's gaps between them; field i is
    // Bredde(i) wide and Hojde(i) high, its inner rectangle inside F's width.
    template <typename TF, typename B, typename H>
    void PlacerFelter(QList<TF>& Felter, int Left, int Top, const TXRamme& F, B Bredde,
                      H Hojde) const {
        int x = Left;
        int y = Top;
        for (int i = 0; i < FAntalFelter; ++i) {
            TF& c = Felter[i];
            c.Nummer = i;
            c.X1 = x;
            c.Y1 = y;
            c.X2 = x + Bredde(i);
            c.Y2 = y + Hojde(i);
            c.YR = TRect{c.X1, c.Y1, c.X2, c.Y2};
            c.IR = c.YR.Shrunk(F.Bredde());
            if (!FNumLodret) {
                if ((i + 1) % FAntalVandret != 0) {
                    x = c.X2 + F.AfstandLodret();
                } else {
                    x = Left;
                    y = c.Y2 + F.AfstandVandret();
                }
            } else if ((i + 1) % FAntalLodret != 0) {
                y = c.Y2 + F.AfstandVandret();
            } else {
                x = c.X2 + F.AfstandLodret();
                y = Top;
            }
        }
    }
    void TilpasAntalFelter() {
        SetLayout(FAntalFelter, qMin(FOensketFelter, FAntalVandret * FAntalLodret));
    }

    bool ToolUdenAlleOppe() const { return FToolFunktion && !FAlleOppe; }

    // A field in the scroll-list look: a rectangle filled by its state s,
    // outlined in the hover colour when hovered and BrugOverFarve is set.
    void TegnRulRekt(TCanvas& Can, const TXFeltRamme& F, const TRect& YR, quint8 s,
                     bool BrugOverFarve) const;

    std::unique_ptr<TXFeltRamme> FFeltRamme;
    bool FBrugAktivFarve = false;
    bool FBrugOverFarve = false;
    bool FBrugOmrids = false;
    int FAntalVandret = 0;
    int FAntalLodret = 0;
    int FAntalFelter = 0;
    int FOensketFelter = 0;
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
    bool FToolFunktion = false;
    bool FAlleOppe = false;

    // Active field, the field that stays down in a tool grid, hovered field;
    // -1 for none.
    int NewNr = 0;
    int OldNr = 0;
    int OverNr = 0;
    // The fields have been laid out once: clicks, hover and repaints of single
    // fields wait for it.
    bool CompoMade = false;
    // The fields are laid out for the current settings; a grid whose fields keep
    // their places on a resize lays them out again only when this is false.
    bool FelterBeregnet = false;
    // Pointer flags of the interactive grids.
    bool MusMove = false;
    bool OverCurs = false;
    // A button is held down on the grid.
    bool MouseNede = false;
    // During a press: the pointer is inside the pressed field.
    bool MouseOver = false;
    // Under AlleOppe: the pressed field was down when the press began.
    bool KnabDown = false;
};
