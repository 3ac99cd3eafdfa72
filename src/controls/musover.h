#pragma once

#include "tekstfelter.h"

#include <functional>

class QAction;

// Events report item numbers: field index + StartNr.
using TFelterMus = std::function<void(QObject* Sender, Qt::MouseButton Button, int FeltNr)>;
using TOverMus = std::function<void(QObject* Sender, int FeltNr)>;

// Key codes of the grids' keyboard handling.
enum TTast : int {
    VK_RETURN = 13,
    VK_SPACE = 32,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40
};

// How a screen reader presents a grid's fields: static texts, buttons with a press
// action, the entries of a list, or the grid as one header with its text as name.
enum TFeltArt : quint8 { faTekst, faKnap, faListe, faOverskrift };

// The key code of a Qt key the grids handle; 0 for the rest.
int VirtuelTast(int qtKey);

// What keyboard navigation needs of a grid: the fields laid out, the columns
// and rows, the numbering direction and the fields the highlight skips.
struct TNavigation {
    int Antal = 0;
    int AntalVandret = 0;
    int AntalLodret = 0;
    bool NumLodret = false;
    std::function<bool(int FeltNr)> SpringesOver;
};

// The field the keyboard highlight moves to from OverNr with Key; -1 when
// every field is skipped.
int NavigerFelt(const TNavigation& Gitter, int OverNr, int Key);

// Hover (the field under the pointer or the keyboard highlight), per-field
// disabling and actions, focus, the cursor over the hovered field, the click
// and hover events and keyboard navigation between fields.
class TMusOver : public TTekstFelter {
    Q_OBJECT
public:
    explicit TMusOver(QWidget* parent = nullptr);

    const TFelterMus& OnMus() const { return FOnMus; }
    void SetOnMus(TFelterMus e) { FOnMus = std::move(e); }
    const TOverMus& OnMusOver() const { return FOnMusOver; }
    void SetOnMusOver(TOverMus e) { FOnMusOver = std::move(e); }
    bool MusOver() const { return FMusOver; }
    void SetMusOver(bool v) { FMusOver = v; }
    // Raised after StartNr changed and the fields were painted again (inside
    // TegnSamlet: once their paint is due at its end).
    const TNotifyEvent& NytStartNr() const { return FNytStartNr; }
    void SetNytStartNr(TNotifyEvent e) { FNytStartNr = std::move(e); }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }
    // A grid with TabStop takes the focus when the pointer moves over it (default);
    // off, only Tab and a press give it the focus.
    bool FokusVedOver() const { return FFokusVedOver; }
    void SetFokusVedOver(bool v) { FFokusVedOver = v; }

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
    // The field the keyboard highlight moves to with Key; -1 when every field
    // is skipped.
    int NaesteFelt(int Key) const;

protected:
    void SaetAktiv(int FeltNr, bool Aktiv) override;
    void SaetOver(int FeltNr, bool Over) override;
    void SaetInAktiv(int FeltNr, bool InAktiv);
    void MusOverFelt(int X, int Y);
    // The first field whose inner rectangle holds the point, or -1.
    int FeltVed(int X, int Y) const;
    // The field a press hits; -1 for a disabled field or none. A press beside
    // the fields goes to the scroll bar.
    int RamtFelt(Qt::MouseButton Button, int X, int Y);
    bool IFelt(int FeltNr, int X, int Y) const {
        return GyldigFelt(FeltNr) && FFelt[FeltNr].IR.Contains(X, Y);
    }
    quint8 Sit(int FeltNr) const {
        return GyldigFelt(FeltNr) ? FFelt[FeltNr].FSit : quint8(siNormal);
    }
    // Executes the field's action; false when it has none.
    bool UdfoerAction(int FeltNr);
    void RaiseMus(Qt::MouseButton Button, int FeltNr);
    void RaiseMusOver(int FeltNr);
    // The platform shows the normal cursor again.
    void NormalCursor();
    // Space: switches the hover look of the hovered field (or of the first
    // one the keys reach) without making it the hovered field.
    void SkiftOverLook();
    // Enter acts on the hovered field only while it shows the hover.
    bool OverVises() const;
    // The field's action, or OnMus with the left button when it has none.
    void VaelgFelt(int FeltNr);
    // The look both button grids start with: frameless fields of the button
    // face colour, RammeBredde wide, that sink when pressed and rise under
    // the pointer.
    void KnapUdseende(int RammeBredde);

    virtual void MouseDown(Qt::MouseButton Button, int X, int Y);
    // A move while a press on the grid lasts.
    virtual void TrykFlyt(int X, int Y);
    // The release that ends a press.
    virtual void Slip(Qt::MouseButton Button, int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(Qt::MouseButton Button, int X, int Y);
    virtual void KeyDown(int Key);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartNrSkiftet();
    void VisCursor(int X, int Y);
    bool SpringesOver(int i) const;

    TFelterMus FOnMus;
    TOverMus FOnMusOver;
    bool FMusOver = false;
    TNotifyEvent FNytStartNr;
    bool FTabStop = false;
    int FTabOrder = -1;
    bool FFokusVedOver = true;
    TFeltArt FFeltArt = faTekst;
    QStringList FFasteNavne;
};
