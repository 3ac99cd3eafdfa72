#pragma once

#include "tcolor.h"
#include "trect.h"

#include <QtGlobal>
#include <functional>

class TCanvas;

// The per-item pictures of a grid's fields. The game gives no grid any
// pictures, so the list holds none and draws nothing; it keeps the settings
// the grids hand it.
class TFeltBit {
public:
    using TNotify = std::function<void()>;

    // Draws picture Nr for a field in state FeltSit into FeltR; false when
    // there is no picture.
    bool PutBitmapListe(int Nr, TCanvas& Can, const TRect& FeltR, quint8 FeltSit) {
        Q_UNUSED(Nr);
        Q_UNUSED(Can);
        Q_UNUSED(FeltR);
        Q_UNUSED(FeltSit);
        return false;
    }

    int Antal() const { return FAntal; }
    void SetAntal(int v) { FAntal = v; }
    TColor CompoColor() const { return FCompoColor; }
    void SetCompoColor(TColor v) { FCompoColor = v; }
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool v) { FAnimation = v; }
    int TimerNr() const { return FTimerNr; }
    void SetTimerNr(int v) { FTimerNr = v; }

    const TNotify& OnChange() const { return FOnChange; }
    void SetOnChange(TNotify e) { FOnChange = std::move(e); }

private:
    int FAntal = 0;
    TColor FCompoColor = clBlack;
    bool FAnimation = false;
    int FTimerNr = 0;
    TNotify FOnChange;
};
