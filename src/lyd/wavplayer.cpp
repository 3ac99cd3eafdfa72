#include "wavplayer.h"

#include <QApplication>
#include <QFile>

namespace {

// Enough for the chunks that come before the sound in any ordinary WAV.
constexpr qint64 headerBytes = 64 * 1024;

} // namespace

WavPlayer::WavPlayer(std::unique_ptr<PcmOutput> output) : m_output(std::move(output)) {
    m_output->setVolume(channelVolume(1.0));
}

WavPlayer::~WavPlayer() = default;

quint32 WavPlayer::channelVolume(double volume) {
    const auto channel = quint32(qBound(0, qRound(volume * 0xFFFF), 0xFFFF));
    return channel | channel << 16;
}

bool WavPlayer::load(const QString& path) {
    if (m_sounds.contains(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<WavHeader> wav = readWavHeader(file.read(headerBytes), file.size());
    if (!wav || !file.seek(wav->dataOffset))
        return false;
    const QByteArray pcm = file.read(wav->dataSize);
    if (pcm.size() != wav->dataSize)
        return false;
    m_sounds.insert(path, Sound{*wav, pcm});
    return true;
}

void WavPlayer::keepLoaded(const QStringList& paths) {
    m_sounds.removeIf([&paths](const auto& sound) { return !paths.contains(sound.key()); });
    for (const QString& path : paths)
        load(path);
}

void WavPlayer::play(const QString& path) {
    // A file deleted since it was loaded must not go on sounding from memory, and one
    // that failed is read again: it may have been mended meanwhile.
    if (!QFile::exists(path))
        m_sounds.remove(path);
    if (!load(path)) {
        beep();
        return;
    }
    const Sound& sound = m_sounds[path];
    m_output->start(sound.format, sound.pcm);
}

void WavPlayer::beep() {
    QApplication::beep();
}

void WavPlayer::setVolume(double volume) {
    m_output->setVolume(channelVolume(volume));
}

QStringList WavPlayer::loaded() const {
    return m_sounds.keys();
}
