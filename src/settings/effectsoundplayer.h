#pragma once

#include "soundplayer.h"

#include <QHash>
#include <QSet>

class QSoundEffect;

// One QSoundEffect per file, kept loaded for the life of the player. Without an
// audio device the effects load and "play" silently.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;

    void preload(const QString& path) override;
    void play(const QString& path) override;
    void beep() override;
    void setVolume(double volume) override;

    // True once the file is decoded and ready to start at once.
    bool isLoaded(const QString& path) const;

private:
    QSoundEffect* effect(const QString& path);
    void dropEffect(const QString& path);

    QHash<QString, QSoundEffect*> m_effects;
    // Started while still loading: a load that fails then beeps.
    QSet<QSoundEffect*> m_waiting;
    double m_volume = 1.0;
};
