#pragma once

#include "../spil/recordingboard.h"
#include "egenskabsform.h"

// The game's windows, with the sound events going to the settings window as in the
// program.
class SoundBoard : public RecordingBoard {
public:
    explicit SoundBoard(Tegenskabsform& form) : m_form(form) {}

    void playEvent(int n) override { m_form.playEvent(n); }

private:
    Tegenskabsform& m_form;
};
