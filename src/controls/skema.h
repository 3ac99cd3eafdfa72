#pragma once

#include "musover.h"
#include "xtekst.h"

// Hover, focus, cursor and the cell state routines of a schema grid. Cells
// marked NoRespons take no part in any of it; events report cell numbers.
class TXMusOver : public TXTekst {
    Q_OBJECT
public:
    explicit TXMusOver(QWidget* parent = nullptr);

    const TFelterMus& OnMus() const { return FOnMus; }
    void SetOnMus(TFelterMus e) { FOnMus = std::move(e); }
    const TOverMus& OnMusOver() const { return FOnMusOver; }
    void SetOnMusOver(TOverMus e) { FOnMusOver = std::move(e); }
    bool MusOver() const { return FMusOver; }
    void SetMusOver(bool v) { FMusOver = v; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }

    void AktivFelt(int FeltNr, bool Aktiv);
    void InAktivFelt(int FeltNr, bool InAktiv);
    // Lights cell FeltNr or clears its look; the hovered number stays.
    void OverFelt(int FeltNr, bool Over);
    void FjernAktiv();
    void FjernOver();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void SaetAktiv(int i, bool Aktiv) override;
    void SaetOver(int i, bool Over) override;
    void SaetInAktiv(int i, bool InAktiv);
    void MusOverFelt(int X, int Y);
    // The cell whose inner rectangle holds the point, or -1.
    int FeltVed(int X, int Y) const;
    bool IFelt(int i, int X, int Y) const;
    // Shows CursorOver while the pointer is over the cell that took the hover.
    void OpdaterCursor(int X, int Y);
    int NaesteFelt(int Key) const;
    void RaiseMus(Qt::MouseButton Button, int FeltNr);
    void RaiseMusOver(int FeltNr);

private:
    void SaetSit(int i, quint8 s);
    bool SpringesOver(int i) const;

    TFelterMus FOnMus;
    TOverMus FOnMusOver;
    bool FMusOver = false;
    bool FTabStop = false;
    int FTabOrder = -1;
};

// Push-button or tool behaviour of the pointer.
class TXMus : public TXMusOver {
    Q_OBJECT
public:
    using TXMusOver::TXMusOver;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Keyboard operation: Enter chooses, Space switches the highlight, the arrow
// keys, Home and End move it.
class TXKey : public TXMus {
    Q_OBJECT
public:
    using TXMus::TXMus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The schema grid control.
class TSkema : public TXKey {
    Q_OBJECT
public:
    explicit TSkema(QWidget* parent = nullptr);
};
