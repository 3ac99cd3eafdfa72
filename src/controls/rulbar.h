#pragma once

#include "trect.h"

#include <Qt>
#include <functional>

class TCanvas;

// What a grid asks of a scroll bar attached as RulBar. No grid of the game has
// one, so there is no drawn bar behind this interface.
class TRulBar {
public:
    using TNotify = std::function<void()>;
    using TPositionEvent = std::function<void(int Position)>;

    virtual ~TRulBar() = default;

    // Sizes the bar inside Rekt for Antal scroll positions; part of the grid's
    // layout, never of its paint.
    virtual void Beregn(const TRect& Rekt, int Antal) = 0;
    virtual int Bredde() const = 0;
    virtual int Afstand() const = 0;
    virtual bool Lodret() const = 0;
    virtual void SetPosition(int v) = 0;
    virtual void Paint(TCanvas& Can) = 0;
    // Presses outside the fields, and every move and release, of the grid.
    virtual void MouseDown(Qt::MouseButton Button, int X, int Y) = 0;
    virtual void MouseMove(int X, int Y) = 0;
    virtual void MouseUp(Qt::MouseButton Button, int X, int Y) = 0;

    // A change of the bar's settings, and a new position chosen on the bar.
    void SetOnChange(TNotify e) { FOnChange = std::move(e); }
    void SetOnPosition(TPositionEvent e) { FOnPosition = std::move(e); }

protected:
    TNotify FOnChange;
    TPositionEvent FOnPosition;
};
