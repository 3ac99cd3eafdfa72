#include "effectsoundplayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() {
    qDeleteAll(m_effects);
}

QSoundEffect* EffectSoundPlayer::effect(const QString& path) {
    QSoundEffect*& sound = m_effects[path];
    if (sound == nullptr) {
        sound = new QSoundEffect;
        sound->setVolume(m_volume);
        QObject::connect(sound, &QSoundEffect::statusChanged, sound, [this, sound] {
            // A start asked for while the file was loading beeps if the load fails.
            if (sound->status() == QSoundEffect::Error && m_waiting.remove(sound))
                beep();
            else if (sound->status() == QSoundEffect::Ready)
                m_waiting.remove(sound);
        });
        sound->setSource(QUrl::fromLocalFile(path));
    }
    return sound;
}

void EffectSoundPlayer::dropEffect(const QString& path) {
    if (QSoundEffect* sound = m_effects.take(path)) {
        m_waiting.remove(sound);
        delete sound;
    }
}

void EffectSoundPlayer::preload(const QString& path) {
    if (QFileInfo(path).isFile())
        effect(path);
}

void EffectSoundPlayer::play(const QString& path) {
    // A file deleted since it was loaded must not go on sounding from memory.
    if (!QFileInfo(path).isFile()) {
        dropEffect(path);
        beep();
        return;
    }
    QSoundEffect* sound = effect(path);
    switch (sound->status()) {
    case QSoundEffect::Error:
        // Load again next time: the file may have been mended meanwhile.
        dropEffect(path);
        beep();
        return;
    case QSoundEffect::Ready:
        break;
    case QSoundEffect::Null:
    case QSoundEffect::Loading:
        m_waiting.insert(sound);
        break;
    }
    // Starting a playing effect restarts it: the new start cuts off the old one.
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
