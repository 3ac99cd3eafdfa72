#pragma once

#include "soundplayer.h"

#include <functional>

// The game's sounds, played by the sound module. The module and Qt Multimedia are
// loaded by indlaes(), which the program runs once its windows are on screen, or
// by the first sound asked for before then. Until then the files to keep loaded
// and the volume are held here and handed on; the module keeps them loaded, so the
// first sound played does not wait for decoding. Without the module every sound
// is the default beep.
class Lydmodul : public SoundPlayer {
public:
    // Makes the real player, or gives null with a Danish reason.
    using Lav = std::function<std::unique_ptr<SoundPlayer>(QString& fejl)>;

    // Without lav, the player comes from the program's sound module.
    explicit Lydmodul(Lav lav = {});
    ~Lydmodul() override;

    void indlaes();
    bool indlaest() const { return m_player != nullptr; }

    void keepLoaded(const QStringList& paths) override;
    void play(const QString& path) override;
    void beep() override;
    void setVolume(double volume) override;

    // The player of the module at sti.
    static std::unique_ptr<SoundPlayer> fraModul(const QString& sti, QString& fejl);

private:
    Lav m_lav;
    bool m_forsoegt = false;
    std::unique_ptr<SoundPlayer> m_player;
    QStringList m_kept;
    double m_volume = 1.0;
};
