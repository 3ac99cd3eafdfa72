#pragma once

#include "tcolor.h"
#include "trect.h"

#include <QtGlobal>
#include <functional>

class TCanvas;

enum TRammeType : quint8 { rtIngen, rtUd, rtInd, rtRiflet };
enum TRammeRetning : quint8 { rrUd, rrInd, rrIngen };
enum TRetning : quint8 { reLodret, reVandret, reBegge, reIngen };
enum TKlikType : quint8 { ktLodret, ktVandret, ktBegge, ktIndre, ktAlle, ktIngen };
enum TSkemaBitType : quint8 { sbIngen, sbAlle, sbKun };

// Paints bevelled, flat or ribbed rectangular frames. Owned by a control, which
// installs itself as the one OnChange listener in order to repaint.
// Frame rectangles include their right column and bottom row.
class TXRamme {
public:
    using TChangeEvent = std::function<void(TXRamme* Sender)>;

    TXRamme() = default;
    TXRamme(const TXRamme&) = delete;
    TXRamme& operator=(const TXRamme&) = delete;
    virtual ~TXRamme() = default;

    void MakeRamme(TCanvas& Can, const TRect& Rekt);
    void MakeRammeArt(TCanvas& Can, const TRect& Rekt, TRammeType RammeArt);
    void MakeStandard(TCanvas& Can, const TRect& Rekt, TRammeRetning Ret);
    void TempRamme(TCanvas& Can, const TRect& Rekt, TRammeType RamType);
    void TempRammeCol(TCanvas& Can, const TRect& Rekt, TRammeType RamType, TColor Col);

    const TChangeEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TChangeEvent e) { FOnChange = std::move(e); }

    int Bredde() const { return FBredde; }
    void SetBredde(int v) { Change(FBredde, v); }
    int RifleBredde() const { return FRifleBredde; }
    void SetRifleBredde(int v) { Change(FRifleBredde, v); }
    int Dybde() const { return FDybde; }
    void SetDybde(int v) { Change(FDybde, v); }
    TColor Farve() const { return FFarve; }
    void SetFarve(TColor v) { Change(FFarve, v); }
    TRammeType Art() const { return FArt; }
    void SetArt(TRammeType v) { Change(FArt, v); }
    TColor FarveSkygge() const { return FFarveSkygge; }
    void SetFarveSkygge(TColor v) { Change(FFarveSkygge, v); }
    TColor FarveLys() const { return FFarveLys; }
    void SetFarveLys(TColor v) { Change(FFarveLys, v); }
    bool Omrids() const { return FOmrids; }
    void SetOmrids(bool v) { Change(FOmrids, v); }
    bool FarveFelt() const { return FFarveFelt; }
    void SetFarveFelt(bool v) { Change(FFarveFelt, v); }
    TColor FeltFarve() const { return FFeltFarve; }
    void SetFeltFarve(TColor v) { Change(FFeltFarve, v); }
    TRetning Retning() const { return FRetning; }
    void SetRetning(TRetning v) { Change(FRetning, v); }
    int AfstandVandret() const { return FAfstandVandret; }
    void SetAfstandVandret(int v) { Change(FAfstandVandret, v); }
    int AfstandLodret() const { return FAfstandLodret; }
    void SetAfstandLodret(int v) { Change(FAfstandLodret, v); }
    TKlikType KlikType() const { return FKlikType; }
    void SetKlikType(TKlikType v) { Change(FKlikType, v); }
    bool IndreFelt() const { return FIndreFelt; }
    void SetIndreFelt(bool v) { Write(FIndreFelt, v); }
    int EkstraHojre() const { return FEkstraHojre; }
    void SetEkstraHojre(int v) { Change(FEkstraHojre, v); }
    int EkstraNede() const { return FEkstraNede; }
    void SetEkstraNede(int v) { Change(FEkstraNede, v); }
    int EkstraVenstre() const { return FEkstraVenstre; }
    void SetEkstraVenstre(int v) { Change(FEkstraVenstre, v); }
    int EkstraOppe() const { return FEkstraOppe; }
    void SetEkstraOppe(int v) { Change(FEkstraOppe, v); }
    // The three per-field switches are rewritten before every field is painted;
    // they stay silent so that painting never asks for another paint.
    bool FarveAktiv() const { return FFarveAktiv; }
    void SetFarveAktiv(bool v) { FFarveAktiv = v; }
    TColor AktivFarve() const { return FAktivFarve; }
    void SetAktivFarve(TColor v) { Change(FAktivFarve, v); }
    bool FarveOver() const { return FFarveOver; }
    void SetFarveOver(bool v) { FFarveOver = v; }
    TColor OverFarve() const { return FOverFarve; }
    void SetOverFarve(TColor v) { Change(FOverFarve, v); }
    bool AnvendOmrids() const { return FAnvendOmrids; }
    void SetAnvendOmrids(bool v) { FAnvendOmrids = v; }
    bool TilpasAlign() const { return FTilpasAlign; }
    void SetTilpasAlign(bool v) { Write(FTilpasAlign, v); }

protected:
    template <typename T> void Change(T& field, T v) {
        if (field == v)
            return;
        field = v;
        Notify();
    }
    template <typename T> void Write(T& field, T v) {
        field = v;
        Notify();
    }
    void Notify() {
        if (FOnChange)
            FOnChange(this);
    }

private:
    void TegnRing(TCanvas& Can, const TRect& R, TRammeRetning Scheme);
    void Tegn(TCanvas& Can, const TRect& Rekt, TRammeType RammeArt, int n);
    TColor FladFarve() const;

    int FBredde = 0;
    int FRifleBredde = 0;
    int FDybde = 0;
    TColor FFarve = clBlack;
    TRammeType FArt = rtIngen;
    TColor FFarveSkygge = clBtnShadow;
    TColor FFarveLys = clBtnHighlight;
    bool FOmrids = false;
    bool FFarveFelt = false;
    TColor FFeltFarve = clBlack;
    TRetning FRetning = reLodret;
    int FAfstandVandret = 0;
    int FAfstandLodret = 0;
    TKlikType FKlikType = ktLodret;
    bool FIndreFelt = false;
    int FEkstraHojre = 0;
    int FEkstraNede = 0;
    int FEkstraVenstre = 0;
    int FEkstraOppe = 0;
    bool FFarveAktiv = false;
    TColor FAktivFarve = clBlack;
    bool FFarveOver = false;
    TColor FOverFarve = clBlack;
    bool FAnvendOmrids = false;
    bool FTilpasAlign = false;
    TChangeEvent FOnChange;
};

// A control's outer frame.
class TXCompoRamme : public TXRamme {
public:
    // Aligns child controls inside the control's content rectangle instead of
    // just inside the frame.
    bool NytClientRekt() const { return FNytClientRekt; }
    void SetNytClientRekt(bool v) { Change(FNytClientRekt, v); }

private:
    bool FNytClientRekt = false;
};

// The frame of each field of a grid.
class TXFeltRamme : public TXRamme {};

// The header frame of a schema grid.
class TXListeRamme : public TXRamme {
public:
    // Cell 0 does not react to the pointer.
    bool NoNulMus() const { return FNoNulMus; }
    void SetNoNulMus(bool v) { Change(FNoNulMus, v); }
    // Cell 0's header frame is not painted.
    bool NoNulFelt() const { return FNoNulFelt; }
    void SetNoNulFelt(bool v) { Change(FNoNulFelt, v); }
    // Fixed width of the header column, 0 = as the other cells.
    int FeltBredde() const { return FFeltBredde; }
    void SetFeltBredde(int v) { Change(FFeltBredde, v); }
    // Fixed height of the header row, 0 = as the other cells.
    int FeltHojde() const { return FFeltHojde; }
    void SetFeltHojde(int v) { Change(FFeltHojde, v); }
    TSkemaBitType SkemaBitType() const { return FSkemaBitType; }
    void SetSkemaBitType(TSkemaBitType v) { Change(FSkemaBitType, v); }

private:
    bool FNoNulMus = false;
    bool FNoNulFelt = false;
    int FFeltBredde = 0;
    int FFeltHojde = 0;
    TSkemaBitType FSkemaBitType = sbIngen;
};

// The buttons of a scroll bar.
class TXKnabRamme : public TXRamme {};
