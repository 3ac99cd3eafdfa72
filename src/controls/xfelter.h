#pragma once

#include "samspil.h"

#include <QList>
#include <memory>

// One cell of a schema grid.
struct TXFelt : TFeltPlads {
    // YR inside the header frame: text area of a header cell.
    TRect SIR;
    bool SkemaFelt = false;
    bool NoRespons = false;
};

// A table of cells whose first row and first column can be header cells with
// their own frame, font and size. Cell n always shows text n; no grid lines:
// each cell paints its own frame and the gaps show the control's colour.
class TXFelter : public TSamspil {
    Q_OBJECT
public:
    explicit TXFelter(QWidget* parent = nullptr);
    ~TXFelter() override;

    TXListeRamme* SkemaRamme() const { return FSkemaRamme.get(); }

    const QList<TXFelt>& Felt() const { return FFelt; }
    void SetFelt(const QList<TXFelt>& v) { FFelt = v; }

    void InitFelt(int FeltAntal);
    void InitNormal(int FeltNr);
    void InitAktiv(int FeltNr);
    void InitOver(int FeltNr);
    void InitInAktiv(int FeltNr);
    // Every cell normal or disabled; the control's own enabled state and the
    // active and hovered numbers stay.
    void EnabledAll(bool Enabled);

    void TegnFelt(TCanvas& Can, int i);

protected:
    void Beregn() override;
    void paintEvent(QPaintEvent* event) override;
    void Paint(TCanvas& Can) override;
    int SvarAntal() const override { return AntalCeller(); }
    bool ErFelt(int i) const override { return ErCelle(i); }
    const TFeltPlads& Plads(int i) const override { return FFelt[i]; }
    void SetFeltSit(int i, quint8 s) override { FFelt[i].FSit = s; }
    bool Reagerer(int i) const override { return !ErCelle(i) || !FFelt[i].NoRespons; }
    // Repaints cell i, frame, bitmap and text, and nothing else of the control, with
    // the window's next frame.
    void MalFelt(int i) override;
    bool ErCelle(int i) const { return i >= 0 && i < FFelt.size(); }
    // The laid-out cells: the array may be longer when a state was set beyond them.
    int AntalCeller() const { return qMin(FAntalFelter, int(FFelt.size())); }

    QList<TXFelt> FFelt;
    // The cells the paint under way draws: all of them, or those a cell
    // repaint touches.
    QList<int> FTegnCeller;

private:
    void BeregnFelter();
    void Laengde(int FeltNr);
    void TegnRamme(TXRamme& R, TCanvas& Can, const TRect& r, quint8 s);

    std::unique_ptr<TXListeRamme> FSkemaRamme;
    // The cells waiting for their repaint: a paint of no more than this region
    // redraws only the cells in it, over the frame and background.
    QRegion FCeller;
    QRegion FMaleOmraade;
};
