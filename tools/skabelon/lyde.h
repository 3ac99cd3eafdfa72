#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The six sounds of the game's events, synthesised: the same bytes on every run.
namespace Lyde {

struct Lyd {
    QString navn; // file name without ".wav"
    QByteArray wav;
};

constexpr int sampleRate = 22050;

// In the order of the events: a letter found, a letter not found, "U-Tur",
// "X-Tur", a completed word, "Falit".
std::vector<Lyd> alle();

// A 16-bit PCM mono WAV without extra chunks.
QByteArray wav(const std::vector<qint16>& samples);

} // namespace Lyde
