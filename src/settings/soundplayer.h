#pragma once

#include <QString>

// Plays the game's WAV files. Starts are asynchronous; a new start of a sound
// cuts off the same sound still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Loads a file ahead so its first start has no decoding delay.
    virtual void preload(const QString& path) = 0;
    // Starts the file; a file that cannot be played gives the default beep.
    virtual void play(const QString& path) = 0;
    virtual void beep() = 0;
    // Linear output volume 0..1 for every sound, also those loaded later.
    virtual void setVolume(double volume) = 0;
};
