#include "musover.h"

#include "feltertilgang.h"
#include "gittertilgang.h"
#include "rulbar.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

TMusOver::TMusOver(QWidget* parent) : TTekstFelter(parent) {
    NewNr = -1;
    OldNr = -1;
    OverNr = -1;
    FOnStartNr = [this] { StartNrSkiftet(); };
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    InstallerFelterTilgang();
}

void TMusOver::SetTabStop(bool v) {
    FTabStop = v;
    // Only Tab gives the focus; a press takes it in code where the grid wants it.
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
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
    Tilgang::Sit(this, FeltNr, std::exchange(s, ny), ny, FeltNr == OverNr);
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
    Tilgang::Sit(this, FeltNr, std::exchange(s, ny), ny, FeltNr == OverNr);
    MalFelt(FeltNr);
}

void TMusOver::SaetInAktiv(int FeltNr, bool InAktiv) {
    if (!GyldigFelt(FeltNr))
        return;
    quint8& s = FFelt[FeltNr].FSit;
    const quint8 ny = InAktiv ? siInAktiv : siNormal;
    if (ny == s)
        return;
    Tilgang::Sit(this, FeltNr, std::exchange(s, ny), ny, FeltNr == OverNr);
    MalFelt(FeltNr);
}

void TMusOver::KlikFelt(int FeltNr) {
    if (GyldigFelt(FeltNr) && FeltNr < FAntalFelter && FFelt[FeltNr].FSit != siInAktiv &&
        isEnabled())
        VaelgFelt(FeltNr);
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
    IngenAktiv();
    if (FEnFunktionel)
        SaetOver(OverNr, false);
}

void TMusOver::NytFelt(bool Aktiv) {
    const int pladser = FAntalLodret * FAntalVandret;
    if (FAntalFelter < pladser)
        SetAntalFelter(FAntalFelter + 1);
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
    NyLayout();
}

void TMusOver::FjernFelt() {
    if (FAntalIalt == 0)
        return;
    if (FAntalIalt <= FAntalLodret * FAntalVandret)
        SetAntalFelter(FAntalFelter - 1);
    --FAntalIalt;
    if (StartNr() > 0)
        SaetStartNr(StartNr() - 1);
    if (NewNr >= 0) {
        if (GyldigFelt(NewNr))
            FFelt[NewNr].FSit = siNormal;
        NewNr = -1;
        OldNr = -1;
    }
    NyLayout();
}

bool TMusOver::SpringesOver(int i) const {
    const quint8 s = Sit(i);
    return s == siInAktiv || (ToolUdenAlleOppe() && s == siAktiv);
}

int TMusOver::NaesteFelt(int Key) const {
    return NavigerFelt({FAntalFelter, FAntalVandret, FAntalLodret, FNumLodret,
                        [this](int i) { return SpringesOver(i); }},
                       OverNr, Key);
}

int TMusOver::FeltVed(int X, int Y) const {
    const int n = qMin(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        if (FFelt[i].IR.Contains(X, Y))
            return i;
    return -1;
}

int TMusOver::RamtFelt(Qt::MouseButton Button, int X, int Y) {
    const int i = FeltVed(X, Y);
    if (i < 0) {
        if (RulBar())
            RulBar()->MouseDown(Button, X, Y);
        return -1;
    }
    return FFelt[i].FSit == siInAktiv ? -1 : i;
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
    // The focus arrives at once (focusInEvent), so it knows the pointer gave it.
    if (FTabStop && FFokusVedOver && !hasFocus())
        setFocus(Qt::MouseFocusReason);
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
    TagOver(i, FFelt[i].IR);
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

bool TMusOver::OverVises() const {
    const quint8 s = Sit(OverNr);
    return OverNr >= 0 && (s == siOver || s == siOverAktiv);
}

void TMusOver::VaelgFelt(int FeltNr) {
    if (!UdfoerAction(FeltNr))
        RaiseMus(Qt::LeftButton, FeltNr);
}

void TMusOver::KnapUdseende(int RammeBredde) {
    SetReaktion(rtInd);
    SetOverReaktion(rtUd);
    GrundRamme()->SetAfstandLodret(4);
    GrundRamme()->SetAfstandVandret(4);
    FeltRamme()->SetArt(rtIngen);
    FeltRamme()->SetBredde(RammeBredde);
    FeltRamme()->SetFarve(clBtnFace);
    FeltRamme()->SetAfstandLodret(2);
    FeltRamme()->SetAfstandVandret(2);
    SetMusOver(true);
}

void TMusOver::StartNrSkiftet() {
    MalFelter();
    Tilgang::AlleNavne(this);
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
    if (FNoFoNoAktiv)
        IngenAktiv();
}

void TMusOver::MouseDown(Qt::MouseButton, int, int) {}
void TMusOver::TrykFlyt(int, int) {}
void TMusOver::Slip(Qt::MouseButton, int, int) {}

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
    const int key = VirtuelTast(event->key());
    if (key == 0) {
        event->ignore();
        return;
    }
    KeyDown(key);
}

int VirtuelTast(int qtKey) {
    switch (qtKey) {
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
    if (OverNr < 0 || Key == VK_HOME)
        return ForsteFelt(g);
    if (Key == VK_END) {
        int c = n - 1;
        while (g.SpringesOver(c))
            --c;
        return c;
    }
    int s = 0;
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
        return OverNr;
    }
    int c = OverNr + s;
    if (c < 0 || c >= n)
        return OverNr;
    while (g.SpringesOver(c)) {
        c += s;
        if (c < 0 || (s > 0 && c >= n - 1))
            return ForsteFelt(g);
    }
    return c;
}
