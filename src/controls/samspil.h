#pragma once

#include "propvar.h"

#include <functional>

// Events report item numbers (field index + StartNr) in the field grids and cell
// numbers in the schema grid.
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

// Which rules a grid's pointer or keys follow: none (hover and focus only), the
// push buttons' or the tool palette's.
enum TSamspilArt : quint8 { saIngen, saKnap, saTool };

// Where the schema grid's rules differ from the field grids'; the defaults are
// the field grids'.
struct TSamspilRegler {
    // Pressing a hovered field drops its hover look in every tool grid; the field
    // grids drop it only without AlleOppe.
    bool TrykSlukkerOverIAlleTool = false;
    // The field that is down in a tool grid without AlleOppe takes the hover look
    // like any active field; the field grids keep it plain (but paint it again).
    bool NedeFaarOver = false;
    // With EnFunktionel, dragging back into the pressed field leaves the hover
    // alone; the field grids clear it.
    bool TraekIndRoererIkkeOver = false;
    // A release ends the press before the click is reported; the field grids end
    // it after, so a field painted from the handlers is still drawn pressed.
    bool SlipFoerKlik = false;
    // Enter chooses only a hovered field that is not active as well.
    bool EnterKunOver = false;
};

// The interaction of every grid that reacts: the field state changes, hover,
// focus, the cursor over the hovered field, presses, drags and releases as push
// buttons or as a tool palette, and the keys. The field grids and the schema grid
// are thin shells over it; what is theirs comes through the hooks below.
class TSamspil : public TPropVar {
    Q_OBJECT
public:
    using TPropVar::TPropVar;

    const TFelterMus& OnMus() const { return FOnMus; }
    void SetOnMus(TFelterMus e) { FOnMus = std::move(e); }
    const TOverMus& OnMusOver() const { return FOnMusOver; }
    void SetOnMusOver(TOverMus e) { FOnMusOver = std::move(e); }
    // Hover tracking on pointer moves.
    bool MusOver() const { return FMusOver; }
    void SetMusOver(bool v) { FMusOver = v; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }
    // A grid with TabStop takes the focus when the pointer moves over it (default);
    // off, only Tab and a press give it the focus.
    bool FokusVedOver() const { return FFokusVedOver; }
    void SetFokusVedOver(bool v) { FFokusVedOver = v; }

    // The field the keyboard highlight moves to with Key; -1 when every field is
    // skipped.
    int NaesteFelt(int Key) const;

protected:
    // Starts the interaction: no field active or hovered, pointer moves tracked,
    // no focus until TabStop.
    void StartSamspil();

    // The grid's fields. SvarAntal: the fields laid out that take input. ErFelt: i
    // names an entry of the field array, Plads that entry. MalFelt paints field i
    // again, and nothing else of the control.
    virtual int SvarAntal() const = 0;
    virtual bool ErFelt(int i) const = 0;
    virtual const TFeltPlads& Plads(int i) const = 0;
    virtual void SetFeltSit(int i, quint8 s) = 0;
    virtual void MalFelt(int i) = 0;
    // A field that takes no part in any interaction (a schema grid's NoRespons).
    virtual bool Reagerer(int) const { return true; }
    // The number an event reports for field i.
    virtual int Nummer(int i) const { return i; }
    // Executes field i's action; false when it has none.
    virtual bool UdfoerAction(int) { return false; }
    // The hover animation starts or stops with the hover.
    virtual void Animation(bool) {}
    // Pointer input beside the fields (a press) or anywhere (moves, releases) for an
    // attached scroll bar.
    virtual void RulTryk(Qt::MouseButton, int, int) {}
    virtual void RulFlyt(int, int) {}
    virtual void RulSlip(Qt::MouseButton, int, int) {}
    // Navigation keys at the edge: a list that holds more items scrolls.
    virtual void VedKant(int) {}

    // The state routines; each paints a field whose state changed.
    void SaetAktiv(int FeltNr, bool Aktiv);
    void SaetOver(int FeltNr, bool Over);
    void SaetInAktiv(int FeltNr, bool InAktiv);
    quint8 Sit(int FeltNr) const { return ErFelt(FeltNr) ? Plads(FeltNr).FSit : quint8(siNormal); }

    // The first field whose inner rectangle holds the point, or -1.
    int FeltVed(int X, int Y) const;
    bool IFelt(int FeltNr, int X, int Y) const {
        return ErFelt(FeltNr) && Plads(FeltNr).IR.Contains(X, Y);
    }
    // The field a press hits; -1 for a field that does not react or none. A press
    // beside the fields goes to the scroll bar.
    int RamtFelt(Qt::MouseButton Button, int X, int Y);
    void MusOverFelt(int X, int Y);

    void RaiseMus(Qt::MouseButton Button, int FeltNr);
    void RaiseMusOver(int FeltNr);
    // The field's action, or OnMus with the left button when it has none.
    void VaelgFelt(int FeltNr);
    // Space: switches the hover look of the hovered field (or of the first one the
    // keys reach) without making it the hovered field.
    void SkiftOverLook();
    // Enter acts on the hovered field only while it shows the hover.
    bool OverVises() const;

    // The push-button grid's press, release and keys: a press and a release inside
    // one field is a click.
    void KnapTryk(Qt::MouseButton Button, int X, int Y);
    void KnapSlip(Qt::MouseButton Button, int X, int Y);
    void KnapTast(int Key);
    // The tool grid's press, drag, release and keys; without ToolFunktion the
    // pointer works as on push buttons.
    void ToolTryk(Qt::MouseButton Button, int X, int Y);
    void ToolFlyt(int X, int Y);
    void ToolSlip(Qt::MouseButton Button, int X, int Y);
    void ToolTast(int Key);
    // Push-button drag: the pressed field is down only while the pointer is
    // inside it.
    void KnapFlyt(bool Inde);
    // A press on field i, which reacts. A tool grid ignores a press on the field
    // that is down.
    void TrykFelt(int i);
    // Tool drag back into the pressed field: the field that was down goes up.
    void ToolInde();
    // Tool drag or release outside the pressed field: the fields go back to
    // how they were before the press. A release lifts the pressed field first.
    void ToolUdenfor(bool Slip);
    // Tool release inside the pressed field: it becomes the field that is down.
    void ToolSlipInde();
    // Enter on the hovered field: it becomes the chosen field; in a tool grid it
    // goes down, or under AlleOppe the field that is down toggles.
    void VaelgOver();
    // Moves the hover to field t.
    void FlytOver(int t);
    // The pointer brings the hover to field i: the hover cursor shows over it, and
    // with EnFunktionel the hover replaces the selection.
    void TagOver(int i);
    // No field is active any more.
    void IngenAktiv();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    TSamspilRegler FRegler;
    // The pointer's and the keys' rules, each given by its class in the chain.
    TSamspilArt FMusArt = saIngen;
    TSamspilArt FTastArt = saIngen;

private:
    // Field i takes state s: a screen reader hears of it and the field is painted.
    void SkiftSit(int i, quint8 s);
    bool SpringesOver(int i) const;
    void VisCursor(int X, int Y);

    TFelterMus FOnMus;
    TOverMus FOnMusOver;
    bool FMusOver = false;
    bool FTabStop = false;
    int FTabOrder = -1;
    bool FFokusVedOver = true;
};
