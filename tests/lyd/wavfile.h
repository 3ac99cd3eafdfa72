#pragma once

#include <QByteArray>
#include <QFile>
#include <QTest>
#include <QtEndian>

// A mono 16-bit PCM WAV of a short tone, without extra chunks.
inline QByteArray pcmWav(int samples = 4410, int rate = 44100) {
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    const quint32 dataSize = quint32(samples) * 2;
    wav.append("RIFF");
    u32(36 + dataSize);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate) * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(dataSize);
    for (int i = 0; i < samples; ++i)
        u16(quint16((i / 50) % 2 == 0 ? 8000 : -8000));
    return wav;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A player that counts the default beeps instead of sounding them.
template <class Player> class CountingBeeps : public Player {
public:
    using Player::Player;
    int beeps = 0;
    void beep() override { ++beeps; }
};
