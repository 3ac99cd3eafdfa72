#include "musover.h"

#include "rulbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TMusOver::TMusOver(QWidget* parent) : TTekstFelter(parent) {
    NewNr = -1;
    OldNr = -1;
    OverNr = -1;
    FOnStartNr = [this] { StartNrSkiftet(); };
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TMusOver::SetTabStop(bool v) {
    FTabStop = v;
    // Only Tab gives the focus; a press takes it in code where the grid wants it.
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void TMusOver::Behandl() {
    QCoreApplication::processEvents();
}

void TMusOver::SaetAktiv(int FeltNr, bool Aktiv) {
    if (!GyldigFelt(FeltNr))
        return;
    quint8& s = FFelt[FeltNr].FSit;
    quint8 ny = s;
    if (Aktiv) {
        if (s == siNormal)
            ny = siAktiv;
        else if (s == siOver)
            ny = ToolUdenAlleOppe() ? siAktiv : siOverAktiv;
    } else if (s == siAktiv) {
        ny = siNormal;
    } else if (s == siOverAktiv) {
        ny = siOver;
    }
    if (ny == s)
        return;
    s = ny;
    MalFelt(FeltNr);
}

void TMusOver::SaetOver(int FeltNr, bool Over) {
    if (!GyldigFelt(FeltNr))
        return;
    quint8& s = FFelt[FeltNr].FSit;
    quint8 ny = s;
    if (Over) {
        if (s == siNormal) {
            ny = siOver;
        } else if (s == siAktiv) {
            // The field that is down does not show the hover, but is painted.
            if (ToolUdenAlleOppe()) {
                MalFelt(FeltNr);
                return;
            }
            ny = siOverAktiv;
        }
    } else if (s == siOver) {
        ny = siNormal;
    } else if (s == siOverAktiv) {
        ny = siAktiv;
    }
    if (ny == s)
        return;
    s = ny;
    MalFelt(FeltNr);
}

void TMusOver::SaetInAktiv(int FeltNr, bool InAktiv) {
    if (!GyldigFelt(FeltNr))
        return;
    quint8& s = FFelt[FeltNr].FSit;
    const quint8 ny = InAktiv ? siInAktiv : siNormal;
    if (ny == s)
        return;
    s = ny;
    MalFelt(FeltNr);
}

void TMusOver::InAktivFelt(int FeltNr, bool InAktiv) {
    if (FeltNr < 0)
        return;
    if (CompoMade) {
        SaetInAktiv(FeltNr, InAktiv);
        return;
    }
    SikrFelt(FeltNr);
    FFelt[FeltNr].FSit = InAktiv ? siInAktiv : siNormal;
}

void TMusOver::EnabledFelt(int FeltNr, bool Aktiv) {
    if (!GyldigFelt(FeltNr) || Aktiv == FFelt[FeltNr].ActionEnabled)
        return;
    SaetInAktiv(FeltNr, !Aktiv);
    if (FeltNr == OverNr)
        OverNr = -1;
    FFelt[FeltNr].ActionEnabled = Aktiv;
}

void TMusOver::SetAction(int FeltNr, QAction* ActionName, bool Aktiv) {
    if (FeltNr < 0)
        return;
    SikrFelt(FeltNr);
    FFelt[FeltNr].Action = ActionName;
    FFelt[FeltNr].ActionEnabled = Aktiv;
    if (!Aktiv)
        InitInAktiv(FeltNr);
}

void TMusOver::NormalFelt(int FeltNr) {
    SaetAktiv(FeltNr, false);
}

void TMusOver::OverFelt(int FeltNr, bool Over) {
    OverNr = FeltNr;
    SaetOver(FeltNr, Over);
}

void TMusOver::FjernAktiv() {
    if (!CompoMade)
        return;
    SaetAktiv(NewNr, false);
    NewNr = -1;
    OldNr = -1;
    if (FEnFunktionel)
        SaetOver(OverNr, false);
}

void TMusOver::NytFelt(bool Aktiv) {
    const int pladser = FAntalLodret * FAntalVandret;
    if (FAntalFelter < pladser)
        ++FAntalFelter;
    ++FAntalIalt;
    // The new last item is shown.
    if (FAntalIalt > pladser)
        SaetStartNr(FAntalIalt - FAntalFelter);
    if (Aktiv) {
        FFelt.resize(qMax(FAntalIalt, FAntalFelter));
        if (GyldigFelt(OldNr))
            FFelt[OldNr].FSit = siNormal;
        NewNr = FAntalFelter - 1;
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siAktiv;
        OldNr = NewNr;
    }
    FelterBeregnet = false;
    update();
}

void TMusOver::FjernFelt() {
    if (FAntalIalt == 0)
        return;
    if (FAntalIalt <= FAntalLodret * FAntalVandret)
        --FAntalFelter;
    --FAntalIalt;
    if (StartNr() > 0)
        SaetStartNr(StartNr() - 1);
    if (NewNr >= 0) {
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siNormal;
        NewNr = -1;
        OldNr = -1;
    }
    FelterBeregnet = false;
    update();
}

bool TMusOver::SpringesOver(int i) const {
    const quint8 s = Sit(i);
    return s == siInAktiv || (ToolUdenAlleOppe() && s == siAktiv);
}

bool TMusOver::AlleSpringesOver() const {
    for (int i = 0; i < FAntalFelter; ++i)
        if (!SpringesOver(i))
            return false;
    return true;
}

int TMusOver::ForsteFelt() const {
    if (FAntalFelter <= 0)
        return OverNr;
    int i = 0;
    while (i < FAntalFelter - 1 && SpringesOver(i))
        ++i;
    return i;
}

int TMusOver::NaesteFelt(int Key) const {
    const int n = FAntalFelter;
    if (AlleSpringesOver())
        return -1;
    if (OverNr < 0 || Key == VK_HOME)
        return ForsteFelt();
    if (Key == VK_END) {
        for (int i = n - 1; i >= 0; --i)
            if (!SpringesOver(i))
                return i;
        return -1;
    }
    int s = 0;
    switch (Key) {
    case VK_LEFT:
        s = FNumLodret ? -FAntalLodret : -1;
        break;
    case VK_RIGHT:
        s = FNumLodret ? FAntalLodret : 1;
        break;
    case VK_UP:
        s = FNumLodret ? -1 : -FAntalVandret;
        break;
    case VK_DOWN:
        s = FNumLodret ? 1 : FAntalVandret;
        break;
    default:
        return OverNr;
    }
    int c = OverNr + s;
    if (c < 0 || c >= n)
        return OverNr;
    while (SpringesOver(c)) {
        c += s;
        if (c < 0 || (s > 0 && c >= n - 1))
            return ForsteFelt();
    }
    return c;
}

int TMusOver::FeltVed(int X, int Y) const {
    const int n = qMin(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        if (FFelt[i].IR.Contains(X, Y))
            return i;
    return -1;
}

bool TMusOver::UdfoerAction(int FeltNr) {
    if (!GyldigFelt(FeltNr) || !FFelt[FeltNr].Action)
        return false;
    FFelt[FeltNr].Action->trigger();
    return true;
}

void TMusOver::RaiseMus(Qt::MouseButton Button, int FeltNr) {
    if (FOnMus)
        FOnMus(this, Button, FeltNr + StartNr());
}

void TMusOver::RaiseMusOver(int FeltNr) {
    if (FOnMusOver)
        FOnMusOver(this, FeltNr + StartNr());
}

void TMusOver::MusOverFelt(int X, int Y) {
    MusMove = true;
    if (FTabStop && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    Behandl();
    MusMove = false;
    const int i = FeltVed(X, Y);
    if (i < 0) {
        if (TimerType() == ttOver)
            SlutTimer();
        SaetOver(OverNr, false);
        OverNr = -1;
        return;
    }
    const quint8 s = FFelt[i].FSit;
    if (s == siInAktiv || i == OverNr)
        return;
    if (ToolUdenAlleOppe() && s == siAktiv) {
        RaiseMusOver(i);
        return;
    }
    InRekt = FFelt[i].IR;
    OverCurs = true;
    SaetOver(OverNr, false);
    OverNr = i;
    SaetOver(i, true);
    // Here the hover replaces the selection.
    if (FEnFunktionel) {
        SaetAktiv(NewNr, false);
        NewNr = -1;
        OldNr = -1;
    }
    if (TimerType() == ttOver)
        StartTimer();
    RaiseMusOver(OverNr);
}

void TMusOver::SkiftOverLook() {
    const int f = OverNr >= 0 ? OverNr : NaesteFelt(VK_RIGHT);
    if (f < 0)
        return;
    const quint8 s = Sit(f);
    SaetOver(f, !(s == siOver || s == siOverAktiv));
}

void TMusOver::FlytOver(int t) {
    SaetOver(OverNr, false);
    OverNr = t;
    SaetOver(t, true);
}

void TMusOver::StartNrSkiftet() {
    MalFelter();
    if (RulBar())
        RulBar()->SetPosition(StartNr());
    if (FNytStartNr)
        FNytStartNr(this);
}

void TMusOver::VisCursor(int X, int Y) {
    if (OverCurs && InRekt.Contains(X, Y))
        setCursor(CursorOver());
    else
        NormalCursor();
}

void TMusOver::NormalCursor() {
    unsetCursor();
}

// A focus change because another window became active is no focus change
// inside the form.
static bool FormFokus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

void TMusOver::focusInEvent(QFocusEvent* event) {
    if (!FormFokus(event) || FAntalFelter == 0 || !CompoMade || !FTabStop)
        return;
    if (OverNr < 0 && !MusMove)
        OverNr = NaesteFelt(VK_HOME);
    if (OverNr < 0)
        return;
    SaetOver(OverNr, true);
    if (TimerType() == ttOver)
        StartTimer();
    RaiseMusOver(OverNr);
}

void TMusOver::focusOutEvent(QFocusEvent* event) {
    if (!FormFokus(event) || FAntalFelter == 0)
        return;
    if (FTabStop) {
        SaetOver(OverNr, false);
        if (FNoFoNoOver)
            OverNr = -1;
        if (TimerType() == ttOver)
            SlutTimer();
    }
    if (FNoFoNoAktiv) {
        SaetAktiv(NewNr, false);
        NewNr = -1;
        OldNr = -1;
    }
}

void TMusOver::MouseDown(Qt::MouseButton, int, int) {}
void TMusOver::TrykFlyt(int, int) {}
void TMusOver::Slip(Qt::MouseButton, int, int) {}

void TMusOver::KnapFlyt(int X, int Y) {
    const bool inde = IFelt(NewNr, X, Y);
    if (inde && !MouseOver) {
        MouseOver = true;
        SaetAktiv(NewNr, true);
    } else if (!inde && MouseOver) {
        MouseOver = false;
        SaetAktiv(NewNr, false);
    }
}

void TMusOver::MouseMove(int X, int Y) {
    if (!CompoMade || FAntalFelter == 0)
        return;
    if (MouseNede)
        TrykFlyt(X, Y);
    else if (FMusOver)
        MusOverFelt(X, Y);
    if (RulBar())
        RulBar()->MouseMove(X, Y);
}

void TMusOver::MouseUp(Qt::MouseButton Button, int X, int Y) {
    if (FAntalFelter == 0)
        return;
    if (RulBar())
        RulBar()->MouseUp(Button, X, Y);
    if (MouseNede)
        Slip(Button, X, Y);
}
void TMusOver::KeyDown(int) {}

void TMusOver::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), p.x(), p.y());
}

// The second press of a double click is just another press.
void TMusOver::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TMusOver::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseMove(p.x(), p.y());
    VisCursor(p.x(), p.y());
}

void TMusOver::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseUp(event->button(), p.x(), p.y());
}

void TMusOver::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = VK_RETURN;
        break;
    case Qt::Key_Space:
        key = VK_SPACE;
        break;
    case Qt::Key_End:
        key = VK_END;
        break;
    case Qt::Key_Home:
        key = VK_HOME;
        break;
    case Qt::Key_Left:
        key = VK_LEFT;
        break;
    case Qt::Key_Up:
        key = VK_UP;
        break;
    case Qt::Key_Right:
        key = VK_RIGHT;
        break;
    case Qt::Key_Down:
        key = VK_DOWN;
        break;
    default:
        event->ignore();
        return;
    }
    KeyDown(key);
}
