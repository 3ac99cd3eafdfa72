#pragma once

#include "soundplayer.h"

#include <QStringList>

// Records what the settings window asks to be played, instead of playing it.
struct SoundLog {
    QStringList plays;
    QStringList loaded;
    int beeps = 0;
    double volume = -1;
};

class RecordingPlayer : public SoundPlayer {
public:
    explicit RecordingPlayer(SoundLog& log) : m_log(log) {}
    void keepLoaded(const QStringList& paths) override { m_log.loaded = paths; }
    void play(const QString& path) override { m_log.plays << path; }
    void beep() override { ++m_log.beeps; }
    void setVolume(double volume) override { m_log.volume = volume; }

private:
    SoundLog& m_log;
};
