#include "skema.h"

#include "gittertilgang.h"
#include "skematilgang.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

bool ErOver(quint8 s) {
    return s == siOver || s == siOverAktiv;
}

} // namespace

TXMusOver::TXMusOver(QWidget* parent) : TXTekst(parent) {
    NewNr = -1;
    OldNr = -1;
    OverNr = -1;
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    InstallerSkemaTilgang();
}

void TXMusOver::SetTabStop(bool v) {
    FTabStop = v;
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void TXMusOver::SaetSit(int i, quint8 s) {
    if (FFelt[i].FSit == s)
        return;
    Tilgang::Sit(this, i, std::exchange(FFelt[i].FSit, s), s, i == OverNr);
    TegnCelle(i);
}

void TXMusOver::SaetAktiv(int i, bool Aktiv) {
    if (!ErCelle(i))
        return;
    const quint8 s = FFelt[i].FSit;
    if (Aktiv) {
        if (s == siNormal)
            SaetSit(i, siAktiv);
        else if (s == siOver)
            SaetSit(i, FToolFunktion ? siAktiv : siOverAktiv);
    } else if (s == siAktiv) {
        SaetSit(i, siNormal);
    } else if (s == siOverAktiv) {
        SaetSit(i, siOver);
    }
}

void TXMusOver::SaetOver(int i, bool Over) {
    if (!ErCelle(i))
        return;
    const quint8 s = FFelt[i].FSit;
    if (Over) {
        if (s == siNormal)
            SaetSit(i, siOver);
        else if (s == siAktiv)
            SaetSit(i, siOverAktiv);
    } else if (s == siOver) {
        SaetSit(i, siNormal);
    } else if (s == siOverAktiv) {
        SaetSit(i, siAktiv);
    }
}

void TXMusOver::SaetInAktiv(int i, bool InAktiv) {
    if (ErCelle(i))
        SaetSit(i, InAktiv ? siInAktiv : siNormal);
}

void TXMusOver::AktivFelt(int FeltNr, bool Aktiv) {
    if (!ErCelle(FeltNr))
        return;
    if (FToolFunktion)
        SaetOver(FeltNr, false);
    SaetAktiv(OldNr, false);
    SaetAktiv(FeltNr, Aktiv);
    NewNr = Aktiv ? FeltNr : -1;
    OldNr = NewNr;
}

void TXMusOver::InAktivFelt(int FeltNr, bool InAktiv) {
    SaetInAktiv(FeltNr, InAktiv);
}

void TXMusOver::OverFelt(int FeltNr, bool Over) {
    SaetOver(FeltNr, Over);
}

void TXMusOver::FjernAktiv() {
    SaetInAktiv(NewNr, false);
    NewNr = -1;
    OldNr = -1;
}

void TXMusOver::FjernOver() {
    SaetOver(OverNr, false);
    OverNr = -1;
}

void TXMusOver::RaiseMus(Qt::MouseButton Button, int FeltNr) {
    if (FOnMus)
        FOnMus(this, Button, FeltNr);
}

void TXMusOver::RaiseMusOver(int FeltNr) {
    if (FOnMusOver)
        FOnMusOver(this, FeltNr);
}

bool TXMusOver::IFelt(int i, int X, int Y) const {
    return ErCelle(i) && FFelt[i].IR.Contains(X, Y);
}

int TXMusOver::FeltVed(int X, int Y) const {
    if (!CompoMade)
        return -1;
    for (int i = 0; i < AntalCeller(); ++i)
        if (FFelt[i].IR.Contains(X, Y))
            return i;
    return -1;
}

void TXMusOver::OpdaterCursor(int X, int Y) {
    if (OverCurs && InRekt.Contains(X, Y))
        setCursor(CursorOver());
    else
        unsetCursor();
}

void TXMusOver::MusOverFelt(int X, int Y) {
    MusMove = true;
    // The focus arrives at once (focusInEvent), so it knows the pointer gave it.
    if (FTabStop)
        setFocus(Qt::MouseFocusReason);
    MusMove = false;

    const int i = FeltVed(X, Y);
    if (i < 0) {
        SaetOver(OverNr, false);
        OverNr = -1;
        return;
    }
    const quint8 s = FFelt[i].FSit;
    if (s == siInAktiv || i == OverNr || FFelt[i].NoRespons)
        return;
    if (ToolUdenAlleOppe() && s == siAktiv) {
        // The cell that is down reports the pointer but does not take the hover.
        RaiseMusOver(i);
        return;
    }
    TagOver(i, FFelt[i].IR);
    RaiseMusOver(OverNr);
}

bool TXMusOver::SpringesOver(int i) const {
    const TXFelt& f = FFelt[i];
    return f.NoRespons || f.FSit == siInAktiv || (ToolUdenAlleOppe() && f.FSit == siAktiv);
}

int TXMusOver::NaesteFelt(int Key) const {
    return NavigerFelt({AntalCeller(), FAntalVandret, FAntalLodret, FNumLodret,
                        [this](int i) { return SpringesOver(i); }},
                       OverNr, Key);
}

void TXMusOver::focusInEvent(QFocusEvent* event) {
    if (!FormFokus(event) || !CompoMade || !FTabStop || AntalCeller() == 0)
        return;
    if (OverNr < 0 && !MusMove)
        OverNr = NaesteFelt(VK_HOME);
    if (OverNr >= 0) {
        SaetOver(OverNr, true);
        RaiseMusOver(OverNr);
    }
}

void TXMusOver::focusOutEvent(QFocusEvent* event) {
    if (!FormFokus(event) || AntalCeller() == 0)
        return;
    if (FTabStop) {
        SaetOver(OverNr, false);
        if (FNoFoNoOver)
            OverNr = -1;
    }
    if (FNoFoNoAktiv)
        IngenAktiv();
}

void TXMus::mousePressEvent(QMouseEvent* event) {
    if (TabStop())
        setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    const int i = FeltVed(p.x(), p.y());
    if (i < 0 || FFelt[i].NoRespons || FFelt[i].FSit == siInAktiv)
        return;
    TrykFelt(i, FFelt[i].FSit);
}

void TXMus::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is just another press.
    mousePressEvent(event);
}

void TXMus::mouseMoveEvent(QMouseEvent* event) {
    if (!CompoMade)
        return;
    const QPoint p = event->position().toPoint();
    if (!MouseNede) {
        if (MusOver())
            MusOverFelt(p.x(), p.y());
        OpdaterCursor(p.x(), p.y());
        return;
    }
    const bool inde = IFelt(NewNr, p.x(), p.y());
    if (!ToolFunktion()) {
        KnapFlyt(inde);
    } else if (inde && !MouseOver) {
        // The hover is not touched here, unlike the tool grid.
        ToolInde();
        MouseOver = true;
    } else if (!inde && MouseOver) {
        ToolUdenfor(false);
        MouseOver = false;
    }
}

void TXMus::mouseReleaseEvent(QMouseEvent* event) {
    if (!MouseNede)
        return;
    MouseNede = false;
    MouseOver = false;
    const QPoint p = event->position().toPoint();
    const Qt::MouseButton b = event->button();
    const bool inde = IFelt(NewNr, p.x(), p.y());
    if (!ToolFunktion()) {
        SaetAktiv(NewNr, false);
        if (inde)
            RaiseMus(b, NewNr);
        return;
    }
    if (!inde) {
        ToolUdenfor(true);
        return;
    }
    ToolSlipInde();
    RaiseMus(b, NewNr);
}

void TXKey::keyPressEvent(QKeyEvent* event) {
    const int key = VirtuelTast(event->key());
    if (key == 0) {
        event->ignore();
        return;
    }
    if (AntalCeller() == 0)
        return;
    if (key == VK_RETURN) {
        if (OverNr < 0 || !ErCelle(OverNr) || FFelt[OverNr].FSit != siOver)
            return;
        VaelgOver(FFelt[OverNr].FSit);
        RaiseMus(Qt::LeftButton, NewNr);
        return;
    }
    if (key == VK_SPACE) {
        if (FEnFunktionel)
            return;
        const int f = OverNr >= 0 ? OverNr : NaesteFelt(VK_RIGHT);
        if (ErCelle(f))
            SaetOver(f, !ErOver(FFelt[f].FSit));
        return;
    }
    const int t = NaesteFelt(key);
    if (t < 0 || t == OverNr)
        return;
    FlytOver(t);
    if (FEnFunktionel)
        IngenAktiv();
    RaiseMusOver(OverNr);
}

TSkema::TSkema(QWidget* parent) : TXKey(parent) {
    resize(200, 100);
    FAntalVandret = 2;
    FAntalLodret = 4;
    SetAntalFelter(8);
    GrundRamme()->SetAfstandLodret(4);
    GrundRamme()->SetAfstandVandret(4);
    FeltRamme()->SetArt(rtIngen);
    FeltRamme()->SetBredde(1);
    FeltRamme()->SetAfstandLodret(4);
    FeltRamme()->SetAfstandVandret(2);
    FeltRamme()->SetFeltFarve(clWhite);
    SkemaRamme()->SetBredde(1);
    SkemaRamme()->SetFarve(clBtnFace);
    SkemaRamme()->SetFeltFarve(clBtnFace);
    SetMusOver(true);
}
