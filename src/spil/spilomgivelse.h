#pragma once

// What the engine needs from the owner of the game besides the two windows: the
// wheel's clock and the sounds.
class Spilomgivelse {
public:
    virtual ~Spilomgivelse() = default;
    // Sound event n, 1..6.
    virtual void playEvent(int n) = 0;
    // Runs or stops the wheel's 100 ms clock; each tick calls TavlixSpil::TimerTimer.
    virtual void setTimerEnabled(bool enabled) = 0;
};
