#include "effectsoundplayer.h"

#include "wavheader.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace {

// Enough for the chunks that come before the sound in any ordinary WAV.
constexpr qint64 headerBytes = 64 * 1024;

bool playable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readWavHeader(file.read(headerBytes), file.size()).has_value();
}

bool anyLoading(const QList<QSoundEffect*>& sounds) {
    return std::any_of(sounds.cbegin(), sounds.cend(), [](const QSoundEffect* sound) {
        return sound->status() == QSoundEffect::Loading;
    });
}

int leftBehind = 0;

// The effects of a player that went while some still loaded. Deleting an effect
// blocks until every load in progress ends, so they go together once none loads.
class LeftBehind : public QObject {
public:
    explicit LeftBehind(const QList<QSoundEffect*>& sounds) : m_sounds(sounds) {
        for (QSoundEffect* sound : sounds) {
            // The gone player's load handler must not run.
            QObject::disconnect(sound, &QSoundEffect::statusChanged, nullptr, nullptr);
            connect(sound, &QSoundEffect::statusChanged, this, &LeftBehind::deleteWhenLoaded);
            connect(sound, &QObject::destroyed, [] { --leftBehind; });
            ++leftBehind;
        }
    }

private:
    void deleteWhenLoaded() {
        if (anyLoading(m_sounds))
            return;
        // Later, as this runs inside a signal of one of them.
        for (QSoundEffect* sound : std::as_const(m_sounds))
            sound->deleteLater();
        deleteLater();
    }

    QList<QSoundEffect*> m_sounds;
};

} // namespace

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() {
    const QList<QSoundEffect*> sounds = m_effects.values() + m_letGo;
    if (anyLoading(sounds))
        new LeftBehind(sounds);
    else
        qDeleteAll(sounds);
}

int EffectSoundPlayer::leftLoading() {
    return leftBehind;
}

QSoundEffect* EffectSoundPlayer::effect(const QString& path) {
    if (QSoundEffect* sound = m_effects.value(path))
        return sound;
    if (!playable(path))
        return nullptr;
    auto* sound = new QSoundEffect;
    m_effects.insert(path, sound);
    sound->setVolume(m_volume);
    QObject::connect(sound, &QSoundEffect::statusChanged, sound, [this, sound] {
        const QSoundEffect::Status status = sound->status();
        if (status != QSoundEffect::Ready && status != QSoundEffect::Error)
            return;
        // A start asked for while the file was loading beeps if the load fails.
        if (m_waiting.remove(sound) && status == QSoundEffect::Error)
            beep();
        deleteLetGo();
    });
    sound->setSource(QUrl::fromLocalFile(path));
    return sound;
}

bool EffectSoundPlayer::loading() const {
    return anyLoading(m_effects.values()) || anyLoading(m_letGo);
}

void EffectSoundPlayer::letGo(const QString& path) {
    if (QSoundEffect* sound = m_effects.take(path)) {
        m_waiting.remove(sound);
        sound->stop();
        m_letGo.append(sound);
    }
}

void EffectSoundPlayer::deleteLetGo() {
    if (loading())
        return;
    // Later, as this may run inside a signal of one of them.
    for (QSoundEffect* sound : std::as_const(m_letGo))
        sound->deleteLater();
    m_letGo.clear();
}

void EffectSoundPlayer::keepLoaded(const QStringList& paths) {
    const QStringList old = m_effects.keys();
    for (const QString& path : old) {
        if (!paths.contains(path))
            letGo(path);
    }
    for (const QString& path : paths)
        effect(path);
    deleteLetGo();
}

void EffectSoundPlayer::play(const QString& path) {
    QSoundEffect* sound = QFile::exists(path) ? effect(path) : nullptr;
    // Load again next time: the file may have been mended meanwhile.
    if (sound != nullptr && sound->status() == QSoundEffect::Error)
        sound = nullptr;
    if (sound == nullptr) {
        // A file deleted since it was loaded must not go on sounding from memory.
        letGo(path);
        deleteLetGo();
        beep();
        return;
    }
    if (sound->status() != QSoundEffect::Ready)
        m_waiting.insert(sound);
    // One sound at a time; starting a playing effect restarts it from the beginning.
    if (m_playing != nullptr && m_playing != sound)
        m_playing->stop();
    m_playing = sound;
    sound->play();
}

void EffectSoundPlayer::beep() {
    QApplication::beep();
}

void EffectSoundPlayer::setVolume(double volume) {
    m_volume = volume;
    for (QSoundEffect* sound : std::as_const(m_effects))
        sound->setVolume(volume);
}

bool EffectSoundPlayer::isLoaded(const QString& path) const {
    const QSoundEffect* sound = m_effects.value(path);
    return sound != nullptr && sound->status() == QSoundEffect::Ready;
}

bool EffectSoundPlayer::isPlaying(const QString& path) const {
    const QSoundEffect* sound = m_effects.value(path);
    return sound != nullptr && sound == m_playing && sound->isPlaying();
}

QStringList EffectSoundPlayer::loaded() const {
    return m_effects.keys();
}
