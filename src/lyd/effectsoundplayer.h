#pragma once

#include "soundplayer.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class QSoundEffect;

// One QSoundEffect per file kept loaded. Without an audio device the effects
// load and "play" silently.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;

    void keepLoaded(const QStringList& paths) override;
    void play(const QString& path) override;
    void beep() override;
    void setVolume(double volume) override;

    // True once the file is decoded and ready to start at once.
    bool isLoaded(const QString& path) const;
    // True while the file is the one sounding (without an audio device: since its start).
    bool isPlaying(const QString& path) const;
    // The files loaded or loading.
    QStringList loaded() const;
    // Effects of destroyed players that still wait for their loads to end.
    static int leftLoading();

private:
    // Null for a file that cannot be played whole.
    QSoundEffect* effect(const QString& path);
    void letGo(const QString& path);
    void deleteLetGo();
    bool loading() const;

    QHash<QString, QSoundEffect*> m_effects;
    // Let go, but not yet deleted: Qt waits for every load in progress when an effect goes.
    QList<QSoundEffect*> m_letGo;
    // Started while still loading: a load that fails then beeps.
    QSet<QSoundEffect*> m_waiting;
    QPointer<QSoundEffect> m_playing;
    double m_volume = 1.0;
};
