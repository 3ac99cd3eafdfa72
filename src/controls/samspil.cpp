/*
 * Carries out the shared interaction of the reacting grids. Qt's focus, mouse and key events come
 * in at the bottom and are routed by FMusArt and FTastArt to the push-button (Knap) or tool (Tool)
 * routines. Those routines change field states only through SaetAktiv, SaetOver and SaetInAktiv,
 * which all end in SkiftSit for the report and the repaint. NewNr is the field being pressed or
 * chosen, OldNr the tool field that is down, and OverNr the hovered one; -1 means none, and the
 * state routines ignore -1 through ErFelt, so callers pass these numbers unchecked. MouseNede and
 * MouseOver carry a press from the press through the moves to the release.
 */
#include "samspil.h"

#include "gittertilgang.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// True for both hover states, the plain one and the one combined with active.
bool ErOver(quint8 s) {
    return s == siOver || s == siOverAktiv;
}

} // namespace

void TSamspil::StartSamspil() {
    NewNr = -1;
    OldNr = -1;
    OverNr = -1;
    // Moves arrive without a button held, which the hover tracking in mouseMoveEvent needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSamspil::SetTabStop(bool v) {
    FTabStop = v;
    // Only Tab gives the focus; a press takes it in code where the grid wants it.
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void TSamspil::SkiftSit(int i, quint8 s) {
    const quint8 foer = Plads(i).FSit;
    // An unchanged state returns before the report and the repaint, so redundant calls from the
    // routines below neither paint nor tell the screen reader anything.
    if (foer == s)
        return;
    SetFeltSit(i, s);
    // The old state is passed along with the new one, and whether i is the hovered field.
    Tilgang::Sit(this, i, foer, s, i == OverNr);
    MalFelt(i);
}

void TSamspil::SaetAktiv(int FeltNr, bool Aktiv) {
    if (!ErFelt(FeltNr))
        return;
    const quint8 s = Plads(FeltNr).FSit;
    quint8 ny = s;
    if (Aktiv) {
        // Pressing a hovered field: slukkerOver decides whether it drops the hover look (siAktiv)
        // or keeps it (siOverAktiv), and FRegler picks which test applies.
        const bool slukkerOver =
            FRegler.TrykSlukkerOverIAlleTool ? FToolFunktion : ToolUdenAlleOppe();
        // siAktiv, siOverAktiv and siInAktiv stay as they are, so an inactive field is never made
        // active here.
        if (s == siNormal)
            ny = siAktiv;
        else if (s == siOver)
            ny = slukkerOver ? siAktiv : siOverAktiv;
    } else if (s == siAktiv) {
        // Deactivating removes only the active part, so siOverAktiv goes back to siOver, and
        // siNormal, siOver and siInAktiv are left alone.
        ny = siNormal;
    } else if (s == siOverAktiv) {
        ny = siOver;
    }
    SkiftSit(FeltNr, ny);
}

void TSamspil::SaetOver(int FeltNr, bool Over) {
    if (!ErFelt(FeltNr))
        return;
    const quint8 s = Plads(FeltNr).FSit;
    quint8 ny = s;
    if (Over) {
        // siOver, siOverAktiv and siInAktiv are not changed by Over = true.
        if (s == siNormal) {
            ny = siOver;
        } else if (s == siAktiv) {
            // The field that is down does not show the hover, but is painted.
            if (!FRegler.NedeFaarOver && ToolUdenAlleOppe()) {
                MalFelt(FeltNr);
                return;
            }
            ny = siOverAktiv;
        }
    } else if (s == siOver) {
        // Clearing the hover likewise removes only that part: siOverAktiv becomes siAktiv.
        ny = siNormal;
    } else if (s == siOverAktiv) {
        ny = siAktiv;
    }
    SkiftSit(FeltNr, ny);
}

void TSamspil::SaetInAktiv(int FeltNr, bool InAktiv) {
    // Turning inactive off always yields siNormal, dropping any active or hover part the field
    // had.
    if (ErFelt(FeltNr))
        SkiftSit(FeltNr, InAktiv ? siInAktiv : siNormal);
}

bool TSamspil::SpringesOver(int i) const {
    const quint8 s = Sit(i);
    // The keyboard highlight passes over dead and inactive fields, and over the field that is down
    // while ToolUdenAlleOppe holds.
    return !Reagerer(i) || s == siInAktiv || (ToolUdenAlleOppe() && s == siAktiv);
}

int TSamspil::NaesteFelt(int Key) const {
    // The grid is described afresh on each call, so navigation sees the current count, layout and
    // states.
    return NavigerFelt({SvarAntal(), FAntalVandret, FAntalLodret, FNumLodret,
                        [this](int i) { return SpringesOver(i); }},
                       OverNr, Key);
}

int TSamspil::FeltVed(int X, int Y) const {
    if (!CompoMade)
        return -1;
    // The search stops at the first index ErFelt rejects, so laid-out numbers beyond the field
    // array never match.
    for (int i = 0; i < SvarAntal() && ErFelt(i); ++i)
        if (Plads(i).IR.Contains(X, Y))
            return i;
    return -1;
}

int TSamspil::RamtFelt(Qt::MouseButton Button, int X, int Y) {
    const int i = FeltVed(X, Y);
    // Only a press beside every field reaches the scroll bar; a press on a dead or inactive field
    // is dropped.
    if (i < 0) {
        RulTryk(Button, X, Y);
        return -1;
    }
    return !Reagerer(i) || Plads(i).FSit == siInAktiv ? -1 : i;
}

void TSamspil::RaiseMus(Qt::MouseButton Button, int FeltNr) {
    // Events carry Nummer(FeltNr), the number the grid reports, not the index.
    if (FOnMus)
        FOnMus(this, Button, Nummer(FeltNr));
}

void TSamspil::RaiseMusOver(int FeltNr) {
    if (FOnMusOver)
        FOnMusOver(this, Nummer(FeltNr));
}

void TSamspil::VaelgFelt(int FeltNr) {
    // A field with an action does not also raise OnMus here, unlike a release, which does both.
    if (!UdfoerAction(FeltNr))
        RaiseMus(Qt::LeftButton, FeltNr);
}

void TSamspil::MusOverFelt(int X, int Y) {
    MusMove = true;
    // The focus arrives at once (focusInEvent), so it knows the pointer gave it.
    if (FTabStop && FFokusVedOver && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    // Reset straight after, so a focus from Tab or a press still gets the Home field in
    // focusInEvent.
    MusMove = false;
    const int i = FeltVed(X, Y);
    // Off every field the hover ends; SaetOver ignores OverNr -1 when nothing was hovered.
    if (i < 0) {
        Animation(false);
        SaetOver(OverNr, false);
        OverNr = -1;
        return;
    }
    const quint8 s = Plads(i).FSit;
    // Moving onto an inactive or dead field, or within the hovered one, leaves the hover where it
    // is.
    if (s == siInAktiv || i == OverNr || !Reagerer(i))
        return;
    if (ToolUdenAlleOppe() && s == siAktiv) {
        // The field that is down reports the pointer but does not take the hover.
        RaiseMusOver(i);
        return;
    }
    TagOver(i);
    Animation(true);
    RaiseMusOver(OverNr);
}

void TSamspil::SkiftOverLook() {
    // With nothing hovered, VK_RIGHT from -1 makes NavigerFelt return the first field not skipped;
    // if every field is skipped, f is -1, Sit gives siNormal and SaetOver does nothing.
    const int f = OverNr >= 0 ? OverNr : NaesteFelt(VK_RIGHT);
    // OverNr is not set, so Enter still needs a hovered field afterwards.
    SaetOver(f, !ErOver(Sit(f)));
}

bool TSamspil::OverVises() const {
    return OverNr >= 0 && ErOver(Sit(OverNr));
}

void TSamspil::FlytOver(int t) {
    // The old field is cleared before OverNr changes; with t equal to OverNr, the field is cleared
    // and lit again.
    SaetOver(OverNr, false);
    OverNr = t;
    SaetOver(t, true);
}

void TSamspil::TagOver(int i) {
    // InRekt is taken only here, so the hover cursor follows the pointer's hover, not a keyboard
    // move.
    InRekt = Plads(i).IR;
    OverCurs = true;
    FlytOver(i);
    if (FEnFunktionel)
        IngenAktiv();
}

void TSamspil::IngenAktiv() {
    // Lifts NewNr and forgets both numbers, so the next tool press has no older field to lift.
    SaetAktiv(NewNr, false);
    NewNr = -1;
    OldNr = -1;
}

void TSamspil::KnapTryk(Qt::MouseButton Button, int X, int Y) {
    // An empty grid ignores presses, even those beside the fields.
    if (SvarAntal() == 0)
        return;
    const int i = RamtFelt(Button, X, Y);
    if (i < 0)
        return;
    NewNr = i;
    // Set before the repaint, so that a hovered field is drawn pressed.
    MouseNede = true;
    MouseOver = true;
    // The hover animation stops for the press, and KnapSlip starts it again.
    Animation(false);
    SaetAktiv(i, true);
}

void TSamspil::KnapFlyt(bool Inde) {
    // MouseOver records whether the pointer is inside the pressed field, so the field changes only
    // when the pointer crosses its edge.
    if (Inde && !MouseOver) {
        MouseOver = true;
        SaetAktiv(NewNr, true);
    } else if (!Inde && MouseOver) {
        MouseOver = false;
        SaetAktiv(NewNr, false);
    }
}

void TSamspil::KnapSlip(Qt::MouseButton Button, int X, int Y) {
    MouseNede = false;
    MouseOver = false;
    // SaetAktiv repaints at once: the released field is on screen before anything
    // reacts to the click, and no other input runs in between.
    SaetAktiv(NewNr, false);
    // The click counts only if the release lands in the field that was pressed.
    const bool inde = IFelt(NewNr, X, Y);
    Animation(true);
    if (!inde)
        return;
    // A release inside both runs the action and raises OnMus, whether or not the field has an
    // action.
    UdfoerAction(NewNr);
    RaiseMus(Button, NewNr);
}

void TSamspil::KnapTast(int Key) {
    if (SvarAntal() == 0)
        return;
    if (Key == VK_RETURN) {
        // Enter needs a hovered field that shows its look, so after Space has turned the look off,
        // Enter does nothing.
        if (!OverVises())
            return;
        NewNr = OverNr;
        VaelgFelt(NewNr);
    } else if (Key == VK_SPACE) {
        SkiftOverLook();
    } else {
        // End, Home and the arrow keys.
        const int t = NaesteFelt(Key);
        // t equals OverNr when NavigerFelt cannot move, as at an edge; the push-button grid then
        // does nothing.
        if (t < 0 || t == OverNr)
            return;
        FlytOver(t);
        RaiseMusOver(OverNr);
    }
}

void TSamspil::TrykFelt(int i) {
    NewNr = i;
    // Without ToolFunktion, a tool grid's press is a push-button press.
    if (!FToolFunktion) {
        MouseNede = true;
        MouseOver = true;
        SaetAktiv(i, true);
        return;
    }
    // Under AlleOppe a press on the field that is down may lift it: KnabDown records whether it
    // was down, for the release or a drag out.
    if (FAlleOppe && i == OldNr) {
        const quint8 s = Plads(i).FSit;
        KnabDown = s == siAktiv || s == siOverAktiv;
    } else {
        // Pressing the field that is down does nothing.
        if (i == OldNr)
            return;
        // Any other field that was down is lifted at once, and comes back if the drag or release
        // ends outside.
        SaetAktiv(OldNr, false);
    }
    SaetAktiv(NewNr, true);
    // With EnFunktionel the hover look yields to the press; OverNr itself stays.
    if (FEnFunktionel)
        SaetOver(OverNr, false);
    // Set last, so a press ignored above leaves MouseNede false and its moves and release are not
    // handled as a press, though NewNr is already i.
    MouseNede = true;
    MouseOver = true;
}

void TSamspil::ToolInde() {
    // In the AlleOppe toggle case NewNr and OldNr are the same field, which must not be lifted.
    if (!(FAlleOppe && NewNr == OldNr))
        SaetAktiv(OldNr, false);
    SaetAktiv(NewNr, true);
}

void TSamspil::ToolUdenfor(bool Slip) {
    // Toggle case: the field returns to the state KnabDown recorded at the press.
    if (FAlleOppe && NewNr == OldNr) {
        SaetAktiv(NewNr, KnabDown);
    } else if (Slip) {
        SaetAktiv(NewNr, false);
        SaetAktiv(OldNr, true);
    } else {
        SaetAktiv(OldNr, true);
        SaetAktiv(NewNr, false);
    }
    // With EnFunktionel the hover look cleared at the press comes back.
    if (FEnFunktionel)
        SaetOver(OverNr, true);
}

void TSamspil::ToolSlipInde() {
    if (FAlleOppe && NewNr == OldNr) {
        // Toggle case: the field ends opposite to how it was at the press, so a click on the field
        // that is down lifts it.
        SaetAktiv(NewNr, !KnabDown);
    } else {
        SaetAktiv(OldNr, false);
        SaetAktiv(NewNr, true);
    }
    // Both fields are repainted at once, so the new one is on screen before
    // anything reacts to the click.
    OldNr = NewNr;
    if (FEnFunktionel)
        SaetOver(OverNr, false);
    // The field that is down no longer counts as hovered for the cursor.
    if (!FAlleOppe) {
        OverCurs = false;
        unsetCursor();
    }
}

void TSamspil::VaelgOver() {
    if (!FToolFunktion) {
        // A push-button choice only notes the field; VaelgFelt does the rest.
        NewNr = OverNr;
    } else if (FAlleOppe && NewNr == OldNr && OldNr == OverNr) {
        // Toggle on the hovered field that is down: siOver (not active) is pressed, siOverAktiv is
        // lifted.
        SaetAktiv(NewNr, Sit(NewNr) == siOver);
    } else {
        // Otherwise the chosen field is lifted and the hovered one becomes both pressed and down.
        SaetAktiv(NewNr, false);
        NewNr = OverNr;
        OldNr = OverNr;
        SaetAktiv(NewNr, true);
    }
}

void TSamspil::ToolTryk(Qt::MouseButton Button, int X, int Y) {
    if (SvarAntal() == 0)
        return;
    // A press takes the focus whatever FokusVedOver says; MusMove is false here, so focusInEvent
    // may set OverNr to the first field.
    if (FTabStop && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    const int i = RamtFelt(Button, X, Y);
    if (i >= 0)
        TrykFelt(i);
}

void TSamspil::ToolFlyt(int X, int Y) {
    // The moves of a tool press are checked against the pressed field only.
    const bool inde = IFelt(NewNr, X, Y);
    if (!FToolFunktion) {
        KnapFlyt(inde);
        return;
    }
    if (inde && !MouseOver) {
        ToolInde();
        // FRegler decides whether a drag back in clears the hover look again under EnFunktionel.
        if (FEnFunktionel && !FRegler.TraekIndRoererIkkeOver)
            SaetOver(OverNr, false);
        MouseOver = true;
    } else if (!inde && MouseOver) {
        ToolUdenfor(false);
        MouseOver = false;
    }
}

void TSamspil::ToolSlip(Qt::MouseButton Button, int X, int Y) {
    // SlipFoerKlik ends the press before the handlers below run; otherwise it ends after them, at
    // the bottom.
    if (FRegler.SlipFoerKlik) {
        MouseNede = false;
        MouseOver = false;
    }
    const bool inde = IFelt(NewNr, X, Y);
    if (!FToolFunktion)
        SaetAktiv(NewNr, false);
    else if (inde)
        ToolSlipInde();
    else
        ToolUdenfor(true);
    if (inde) {
        UdfoerAction(NewNr);
        RaiseMus(Button, NewNr);
    }
    MouseNede = false;
    MouseOver = false;
}

void TSamspil::ToolTast(int Key) {
    if (SvarAntal() == 0)
        return;
    if (Key == VK_RETURN) {
        // EnterKunOver accepts only siOver, so a hovered field that is also active ignores Enter;
        // otherwise any shown hover look will do.
        const bool valgbar = FRegler.EnterKunOver ? Sit(OverNr) == siOver : OverVises();
        if (OverNr < 0 || !valgbar)
            return;
        VaelgOver();
        // After VaelgOver, NewNr is always OverNr.
        VaelgFelt(NewNr);
        return;
    }
    if (Key == VK_SPACE) {
        // Space does nothing under EnFunktionel.
        if (!FEnFunktionel)
            SkiftOverLook();
        return;
    }
    // End, Home and the arrow keys.
    const int t = NaesteFelt(Key);
    if (t < 0)
        return;
    if (t == OverNr) {
        // t equal to OverNr means no move was possible, so VedKant gets the key.
        VedKant(Key);
        return;
    }
    FlytOver(t);
    // Under EnFunktionel a keyboard move also clears the selection, as a pointer hover does in
    // TagOver.
    if (FEnFunktionel)
        IngenAktiv();
    RaiseMusOver(OverNr);
}

void TSamspil::VisCursor(int X, int Y) {
    // InRekt is the field the pointer last brought the hover to; ToolSlipInde can turn OverCurs
    // off.
    if (OverCurs && InRekt.Contains(X, Y))
        setCursor(CursorOver());
    else
        unsetCursor();
}

void TSamspil::focusInEvent(QFocusEvent* event) {
    if (!FormFokus(event) || SvarAntal() == 0 || !CompoMade || !FTabStop)
        return;
    // A focus from Tab or a press starts the highlight on the first field; a focus given by a
    // pointer move leaves the choice to MusOverFelt.
    if (OverNr < 0 && !MusMove)
        OverNr = NaesteFelt(VK_HOME);
    // OverNr is still -1 when every field is skipped.
    if (OverNr < 0)
        return;
    SaetOver(OverNr, true);
    Animation(true);
    RaiseMusOver(OverNr);
}

void TSamspil::focusOutEvent(QFocusEvent* event) {
    if (!FormFokus(event) || SvarAntal() == 0)
        return;
    if (FTabStop) {
        SaetOver(OverNr, false);
        // Without FNoFoNoOver the hovered number is kept, and that field is lit again on the next
        // focus.
        if (FNoFoNoOver)
            OverNr = -1;
        Animation(false);
    }
    // FNoFoNoAktiv clears the selection on focus loss even without TabStop.
    if (FNoFoNoAktiv)
        IngenAktiv();
}

void TSamspil::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // saIngen grids ignore presses.
    if (FMusArt == saKnap)
        KnapTryk(event->button(), p.x(), p.y());
    else if (FMusArt == saTool)
        ToolTryk(event->button(), p.x(), p.y());
}

// The second press of a double click is just another press.
void TSamspil::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TSamspil::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Before CompoMade, or in an empty grid, a move only updates the cursor.
    if (CompoMade && SvarAntal() > 0) {
        // A held press takes the moves; hover tracking runs only with no press, and only when
        // MusOver is on.
        if (MouseNede && FMusArt == saKnap)
            KnapFlyt(IFelt(NewNr, p.x(), p.y()));
        else if (MouseNede)
            ToolFlyt(p.x(), p.y());
        else if (FMusOver)
            MusOverFelt(p.x(), p.y());
        // The scroll bar sees every move, pressed or not.
        RulFlyt(p.x(), p.y());
    }
    VisCursor(p.x(), p.y());
}

void TSamspil::mouseReleaseEvent(QMouseEvent* event) {
    if (SvarAntal() == 0)
        return;
    const QPoint p = event->position().toPoint();
    // The scroll bar gets the release first, wherever it happens.
    RulSlip(event->button(), p.x(), p.y());
    // Any grid that is not saKnap goes to ToolSlip; MouseNede is set only by the Knap and Tool
    // presses.
    if (MouseNede && FMusArt == saKnap)
        KnapSlip(event->button(), p.x(), p.y());
    else if (MouseNede)
        ToolSlip(event->button(), p.x(), p.y());
}

void TSamspil::keyPressEvent(QKeyEvent* event) {
    const int key = VirtuelTast(event->key());
    // ignore() lets Qt pass an unhandled key on to the parent widget.
    if (key == 0) {
        event->ignore();
        return;
    }
    // A mapped key in a saIngen grid is taken without effect.
    if (FTastArt == saKnap)
        KnapTast(key);
    else if (FTastArt == saTool)
        ToolTast(key);
}

int VirtuelTast(int qtKey) {
    switch (qtKey) {
    // The main Enter and the keypad Enter both choose.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

namespace {

bool AlleSpringesOver(const TNavigation& g) {
    for (int i = 0; i < g.Antal; ++i)
        if (!g.SpringesOver(i))
            return false;
    return true;
}

// The first field not skipped; the last field when all before it are.
int ForsteFelt(const TNavigation& g) {
    int i = 0;
    while (i < g.Antal - 1 && g.SpringesOver(i))
        ++i;
    return i;
}

} // namespace

int NavigerFelt(const TNavigation& g, int OverNr, int Key) {
    const int n = g.Antal;
    // Also true for an empty grid, so the steps below have a field.
    if (AlleSpringesOver(g))
        return -1;
    // With no highlight yet, every key, the arrows included, starts at the first field.
    if (OverNr < 0 || Key == VK_HOME)
        return ForsteFelt(g);
    if (Key == VK_END) {
        // The loop needs no bound: at least one field is not skipped, as checked above.
        int c = n - 1;
        while (g.SpringesOver(c))
            --c;
        return c;
    }
    int s = 0;
    // NumLodret numbers down the columns, so left and right step a whole column of AntalLodret and
    // up and down step by 1; otherwise up and down step a row of AntalVandret. With 2 columns and
    // 4 rows, Down from 5 gives 7 row-wise, and Right from 1 gives 5 column-wise.
    switch (Key) {
    case VK_LEFT:
        s = g.NumLodret ? -g.AntalLodret : -1;
        break;
    case VK_RIGHT:
        s = g.NumLodret ? g.AntalLodret : 1;
        break;
    case VK_UP:
        s = g.NumLodret ? -1 : -g.AntalVandret;
        break;
    case VK_DOWN:
        s = g.NumLodret ? 1 : g.AntalVandret;
        break;
    default:
        // Other keys leave the highlight where it is.
        return OverNr;
    }
    int c = OverNr + s;
    // A first step off the grid stays put, which the tool grid treats as the edge.
    if (c < 0 || c >= n)
        return OverNr;
    // Skipped fields are stepped over by the same stride; a run below 0, or a forward run that
    // reaches the last index, falls back to ForsteFelt.
    while (g.SpringesOver(c)) {
        c += s;
        if (c < 0 || (s > 0 && c >= n - 1))
            return ForsteFelt(g);
    }
    return c;
}
