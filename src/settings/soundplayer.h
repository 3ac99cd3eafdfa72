#pragma once

#include <QStringList>
#include <QtPlugin>

#include <memory>

// Plays the game's WAV files. Starts are asynchronous; a new start cuts off the
// sound still playing, whichever file it is.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Keeps these files loaded so their first start has no decoding delay, and lets
    // go of every other file loaded before.
    virtual void keepLoaded(const QStringList& paths) = 0;
    // Starts the file; a file that cannot be played gives the default beep.
    virtual void play(const QString& path) = 0;
    virtual void beep() = 0;
    // Linear output volume 0..1 for every sound, also those loaded later.
    virtual void setVolume(double volume) = 0;
};

// The sound module: the players that link Qt Multimedia, loaded once the windows
// are on screen so the program starts without that library.
class SoundPlayerPlugin {
public:
    virtual ~SoundPlayerPlugin() = default;
    virtual std::unique_ptr<SoundPlayer> create() = 0;
};

#define SoundPlayerPlugin_iid "dk.tavlix.SoundPlayerPlugin/1"
Q_DECLARE_INTERFACE(SoundPlayerPlugin, SoundPlayerPlugin_iid)
