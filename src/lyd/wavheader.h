#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <optional>

// What a PCM WAV file's chunks say about its sound.
struct WavHeader {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;
};

// Reads the RIFF, "fmt " and "data" chunk headers from the start of a file
// (head: its first bytes, up to the whole file) and checks their sizes against
// the file's length. Gives nothing for anything Qt Multimedia cannot play whole:
// a cut file (Qt waits for the missing bytes for ever, even when the effect is
// destroyed), no sound data, or other than 8, 16 or 32-bit integer PCM.
inline std::optional<WavHeader> readWavHeader(QByteArrayView head, qint64 fileSize) {
    const auto u16 = [head](qint64 at) { return qFromLittleEndian<quint16>(head.data() + at); };
    const auto u32 = [head](qint64 at) { return qFromLittleEndian<quint32>(head.data() + at); };
    if (fileSize < head.size() || head.size() < 12 || head.first(4) != "RIFF" ||
        head.sliced(8, 4) != "WAVE" || qint64(u32(4)) + 8 > fileSize)
        return std::nullopt;

    std::optional<WavHeader> wav;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArrayView id = head.sliced(at, 4);
        const qint64 size = u32(at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size() || wav)
                return std::nullopt;
            const int format = u16(body);
            const int channels = u16(body + 2);
            const int rate = int(u32(body + 4) & 0x7fffffff);
            const int blockAlign = u16(body + 12);
            const int bits = u16(body + 14);
            if (format != 1 || channels < 1 || channels > 8 || rate < 1000 || rate > 384000 ||
                (bits != 8 && bits != 16 && bits != 32) || blockAlign != channels * bits / 8)
                return std::nullopt;
            wav = WavHeader{channels, rate, bits, 0, 0};
        } else if (id == "data") {
            // The sound must come after its format, hold whole frames and lie in the file.
            if (!wav || size == 0 || size % (wav->channels * wav->bitsPerSample / 8) != 0 ||
                body + size > fileSize)
                return std::nullopt;
            wav->dataOffset = body;
            wav->dataSize = size;
            return wav;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
