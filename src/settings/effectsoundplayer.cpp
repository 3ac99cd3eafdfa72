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

} // namespace

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() {
    // Deleting any effect while one still loads blocks until that load ends; at
    // the end of the program the effects are rather left to the system, cut off
    // from this player, whose load handler must not run once it is gone.
    if (loading()) {
        for (QSoundEffect* sound : m_effects.values() + m_letGo)
            QObject::disconnect(sound, &QSoundEffect::statusChanged, nullptr, nullptr);
        return;
    }
    qDeleteAll(m_effects);
    qDeleteAll(m_letGo);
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
    const auto isLoading = [](const QSoundEffect* sound) {
        return sound->status() == QSoundEffect::Loading;
    };
    return std::any_of(m_effects.cbegin(), m_effects.cend(), isLoading) ||
           std::any_of(m_letGo.cbegin(), m_letGo.cend(), isLoading);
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
