/*
 * Exposes a Qt plugin whose factory hands out a fresh EffectSoundPlayer on each create call.
 */
#include "effectsoundplayer.h"

#include <QObject>

class LydPlugin : public QObject, public SoundPlayerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayerPlugin_iid)
    Q_INTERFACES(SoundPlayerPlugin)
public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<EffectSoundPlayer>(); }
};

#include "lydplugin.moc"
