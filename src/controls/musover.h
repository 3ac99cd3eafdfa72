#pragma once

#include "samspil.h"
#include "tekstfelter.h"

class QAction;

// How a screen reader presents a grid's fields: static texts, buttons with a press
// action, the entries of a list, or the grid as one header with its text as name.
enum TFeltArt : quint8 { faTekst, faKnap, faListe, faOverskrift };

// A field grid that reacts: hover (the field under the pointer or the keyboard
// highlight), per-field disabling and actions, focus, the cursor over the hovered
// field, the click and hover events and keyboard navigation between fields.
// Events report item numbers.
class TMusOver : public TTekstFelter {
    Q_OBJECT
public:
    explicit TMusOver(QWidget* parent = nullptr);

    // Raised after StartNr changed and the fields were painted again (inside
    // TegnSamlet: once their paint is due at its end).
    const TNotifyEvent& NytStartNr() const { return FNytStartNr; }
    void SetNytStartNr(TNotifyEvent e) { FNytStartNr = std::move(e); }

    TFeltArt FeltArt() const { return FFeltArt; }
    void SetFeltArt(TFeltArt v) { FFeltArt = v; }
    // A screen reader's names of the items where the texts say too little (a
    // keyboard key keeps its letter once it is played and shows no text); an empty
    // name falls back on the text.
    const QStringList& FasteNavne() const { return FFasteNavne; }
    void SetFasteNavne(const QStringList& v) { FFasteNavne = v; }
    // Field FeltNr chosen from code, as by Enter (a screen reader's press): its action
    // or OnMus; nothing for a disabled field.
    void KlikFelt(int FeltNr);

    void InAktivFelt(int FeltNr, bool InAktiv);
    void EnabledFelt(int FeltNr, bool Aktiv);
    using TFelter::SetAction;
    void SetAction(int FeltNr, QAction* ActionName, bool Aktiv);
    void NormalFelt(int FeltNr);
    void OverFelt(int FeltNr, bool Over);
    void FjernAktiv();
    void NytFelt(bool Aktiv);
    void FjernFelt();

protected:
    int Nummer(int i) const override { return i + StartNr(); }
    bool UdfoerAction(int FeltNr) override;
    void Animation(bool Start) override;
    void RulTryk(Qt::MouseButton Button, int X, int Y) override;
    void RulFlyt(int X, int Y) override;
    void RulSlip(Qt::MouseButton Button, int X, int Y) override;
    void VedKant(int Key) override;
    // The look both button grids start with: frameless fields of the button
    // face colour, RammeBredde wide, that sink when pressed and rise under
    // the pointer.
    void KnapUdseende(int RammeBredde);

private:
    void StartNrSkiftet();

    TNotifyEvent FNytStartNr;
    TFeltArt FFeltArt = faTekst;
    QStringList FFasteNavne;
};
