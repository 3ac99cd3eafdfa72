#include <QObject>

// Q_OS_WIN comes with Qt's headers.
#ifdef Q_OS_WIN
#include "waveoutoutput.h"
#else
#include "effectsoundplayer.h"
#endif

class LydPlugin : public QObject, public SoundPlayerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayerPlugin_iid)
    Q_INTERFACES(SoundPlayerPlugin)
public:
    std::unique_ptr<SoundPlayer> create() override {
#ifdef Q_OS_WIN
        // WAV is all the game plays, and Windows plays it itself: no Qt Multimedia there.
        return std::make_unique<WavPlayer>(waveOutOutput());
#else
        return std::make_unique<EffectSoundPlayer>();
#endif
    }
};

#include "lydplugin.moc"
