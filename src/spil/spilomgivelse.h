#pragma once

// What the rules need from the owner of the game besides the control panel: the
// sounds.
class Spilomgivelse {
public:
    virtual ~Spilomgivelse() = default;
    // Sound event n, 1..6.
    virtual void playEvent(int n) = 0;
};
