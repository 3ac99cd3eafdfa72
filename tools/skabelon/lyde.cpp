#include "lyde.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lyde {

namespace {

// One note: a pitch that may glide, with a few harmonics, a short attack, an
// exponential decay and a short release so no sound ends in a click.
struct Tone {
    double start;       // seconds
    double length;      // seconds
    double freq;        // Hz at the start
    double freqEnd;     // Hz at the end (a glide when it differs)
    double amp = 1.0;   // relative loudness
    int harmonics = 3;  // odd and even overtones, each weaker
    double decay = 3;   // per second
    double vibrato = 0; // depth as a share of the pitch
};

class Buffer {
public:
    explicit Buffer(double seconds) : m_data(std::size_t(seconds * sampleRate), 0.0) {}

    void add(const Tone& t) {
        const double attack = 0.005;
        const double release = 0.02;
        const auto first = std::size_t(t.start * sampleRate);
        const auto count = std::size_t(t.length * sampleRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < m_data.size(); ++i) {
            const double s = double(i) / sampleRate;
            double f = t.freq * std::pow(t.freqEnd / t.freq, s / t.length);
            f *= 1 + t.vibrato * std::sin(2 * std::numbers::pi * 6 * s);
            phase += 2 * std::numbers::pi * f / sampleRate;
            double v = 0;
            for (int h = 1; h <= t.harmonics; ++h)
                v += std::sin(h * phase) / (h * h);
            double env = std::exp(-t.decay * s);
            env *= std::min(1.0, s / attack);
            env *= std::min(1.0, (t.length - s) / release);
            m_data[first + i] += t.amp * env * v;
        }
    }

    // Scaled so every sound peaks at the same level.
    std::vector<qint16> samples() const {
        double peak = 0;
        for (double v : m_data)
            peak = std::max(peak, std::abs(v));
        const double scale = peak > 0 ? 0.7 * 32767 / peak : 0;
        std::vector<qint16> out;
        out.reserve(m_data.size());
        for (double v : m_data)
            out.push_back(qint16(std::lround(v * scale)));
        return out;
    }

private:
    std::vector<double> m_data;
};

// Equal-tempered pitch of a note counted in semitones from A4.
double note(int semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Two bright bell strokes.
std::vector<qint16> bogstav() {
    Buffer b(0.45);
    b.add({0.0, 0.25, note(19), note(19), 1.0, 2, 14});
    b.add({0.09, 0.36, note(26), note(26), 0.9, 2, 10});
    return b.samples();
}

// Two low notes sinking.
std::vector<qint16> ikkeFundet() {
    Buffer b(0.6);
    b.add({0.0, 0.22, note(-2), note(-3), 1.0, 6, 3});
    b.add({0.25, 0.35, note(-6), note(-9), 1.0, 6, 3});
    return b.samples();
}

// The sad trombone: three steps down and a long wobbling last note.
std::vector<qint16> uTur() {
    Buffer b(1.2);
    const int steps[] = {-14, -15, -16};
    for (int i = 0; i < 3; ++i)
        b.add({i * 0.22, 0.2, note(steps[i]), note(steps[i]), 1.0, 7, 2});
    b.add({0.66, 0.54, note(-17), note(-18), 1.0, 7, 2, 0.02});
    return b.samples();
}

// A quick rising arpeggio.
std::vector<qint16> xTur() {
    Buffer b(0.65);
    const int steps[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i)
        b.add({i * 0.08, i == 3 ? 0.33 : 0.12, note(steps[i]), note(steps[i]), 1.0, 3, 5});
    return b.samples();
}

// A short fanfare ending on a full chord.
std::vector<qint16> heleOrdet() {
    Buffer b(1.1);
    for (int i = 0; i < 3; ++i)
        b.add({i * 0.13, 0.11, note(-2), note(-2), 1.0, 6, 2});
    for (int step : {3, 7, 10})
        b.add({0.39, 0.7, note(step), note(step), 0.8, 6, 1.5, 0.006});
    return b.samples();
}

// A long fall with a wobble and a dull thump at the bottom.
std::vector<qint16> falit() {
    Buffer b(1.1);
    b.add({0.0, 0.8, note(12), note(-24), 1.0, 4, 1, 0.03});
    b.add({0.78, 0.3, 80, 55, 1.4, 2, 9});
    return b.samples();
}

void append16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void append32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray wav(const std::vector<qint16>& samples) {
    const auto dataSize = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    append32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    append32(out, 16);
    append16(out, 1); // PCM
    append16(out, 1); // mono
    append32(out, sampleRate);
    append32(out, sampleRate * 2);
    append16(out, 2);
    append16(out, 16);
    out.append("data");
    append32(out, dataSize);
    for (qint16 s : samples)
        append16(out, quint16(s));
    return out;
}

std::vector<Lyd> alle() {
    return {{QStringLiteral("Bogstav"), wav(bogstav())},
            {QStringLiteral("Ikke fundet"), wav(ikkeFundet())},
            {QStringLiteral("U-Tur"), wav(uTur())},
            {QStringLiteral("X-Tur"), wav(xTur())},
            {QStringLiteral("Hele ordet"), wav(heleOrdet())},
            {QStringLiteral("Falit"), wav(falit())}};
}

} // namespace Lyde
