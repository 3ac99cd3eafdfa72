#pragma once

#include "soundplayer.h"
#include "wavheader.h"

#include <QByteArray>
#include <QHash>

// A sound device that plays one PCM sound at a time.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;
    // Starts pcm (sound data in the given format) at once and cuts off the sound
    // playing. Without a device that can play it the sound is silent.
    virtual void start(const WavHeader& format, const QByteArray& pcm) = 0;
    // Both channels' volume, 0..0xFFFF each: the left one in the low 16 bits.
    virtual void setVolume(quint32 channels) = 0;
};

// Plays the game's WAV files itself over a PcmOutput. The files it keeps loaded are
// read into memory, so a start never waits for the disk; a file asked for once stays
// loaded too.
class WavPlayer : public SoundPlayer {
public:
    explicit WavPlayer(std::unique_ptr<PcmOutput> output);
    ~WavPlayer() override;

    void keepLoaded(const QStringList& paths) override;
    void play(const QString& path) override;
    void beep() override;
    void setVolume(double volume) override;

    // The files held in memory.
    QStringList loaded() const;
    // The output's two channels for a linear volume 0..1.
    static quint32 channelVolume(double volume);

private:
    struct Sound {
        WavHeader format;
        QByteArray pcm;
    };
    // Loads the file unless it is loaded; false for a file that cannot be played whole.
    bool load(const QString& path);

    std::unique_ptr<PcmOutput> m_output;
    QHash<QString, Sound> m_sounds;
};
