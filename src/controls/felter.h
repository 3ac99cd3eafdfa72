#pragma once

#include "samspil.h"

#include <QVector>
#include <functional>
#include <memory>

class QAction;
class TRulBar;

// One field of a grid.
struct TFelt : TFeltPlads {
    // The field was active when the grid was disabled.
    bool Checked = false;
    QAction* Action = nullptr;
    bool ActionEnabled = false;
};

// Lays fields out in rows and columns inside the content rectangle, paints each
// field's frame by its state, and shows AntalFelter fields of AntalIalt items
// starting at item StartNr.
class TFelter : public TSamspil {
    Q_OBJECT
public:
    explicit TFelter(QWidget* parent = nullptr);
    ~TFelter() override;

    QAction* Action() const { return FAction; }
    void SetAction(QAction* v) { FAction = v; }
    const QVector<TFelt>& Felt() const { return FFelt; }
    void SetFelt(const QVector<TFelt>& v) { FFelt = v; }

    int StartNr() const { return FStartNr; }
    void SetStartNr(int v);
    // The last item shown; follows StartNr at once, before the next paint.
    int SlutNr() const { return FStartNr + qMin(FAntalFelter, FAntalVandret * FAntalLodret) - 1; }
    int AntalIalt() const { return FAntalIalt; }
    void SetAntalIalt(int v);
    // Not owned.
    TRulBar* RulBar() const { return FRulBar; }
    void SetRulBar(TRulBar* v);

    void InitFelt(int FeltAntal);
    void InitNormal(int FeltNr);
    void InitAktiv(int FeltNr);
    void InitOver(int FeltNr);
    void InitInAktiv(int FeltNr);
    void EnabledAll(bool Aktiv);

    // Paints field i's frame for its state.
    void TegnFelt(TCanvas& Can, int i);

protected:
    void Paint(TCanvas& Can) override;
    void Beregn() override;

    int SvarAntal() const override { return FAntalFelter; }
    bool ErFelt(int i) const override { return GyldigFelt(i); }
    const TFeltPlads& Plads(int i) const override { return FFelt[i]; }
    void SetFeltSit(int i, quint8 s) override { FFelt[i].FSit = s; }
    // Paints field i again, and nothing else of the control.
    void MalFelt(int i) override;
    // Paints every visible field again.
    void MalFelter();
    // The one way to paint part of the control again: limited to Region, and in full
    // there (background, frames, pictures and texts), so nothing of the old pixels
    // shows through. The paint comes with the window's next frame.
    void TegnStraks(const QRegion& Region);
    // Lengthens the field array to hold field n.
    void SikrFelt(int n);
    bool GyldigFelt(int n) const { return n >= 0 && n < FFelt.size(); }
    // Moves the item window without clamping, repainting or notifying.
    void SaetStartNr(int v) { FStartNr = v; }
    QRect FeltOmraade(int i) const { return FFelt[i].YR.ToQRectInclusive(); }

    QVector<TFelt> FFelt;
    // Called when StartNr changes after the first layout.
    std::function<void()> FOnStartNr;

private:
    void BeregnFelter();
    void FeltRammeChange();

    QAction* FAction = nullptr;
    int FStartNr = 0;

protected:
    int FAntalIalt = 0;

private:
    TRulBar* FRulBar = nullptr;
};
