#include "waveoutoutput.h"

#include <windows.h>

#include <mmreg.h>
#include <mmsystem.h>

namespace {

// KSDATAFORMAT_SUBTYPE_PCM: plain integer PCM in an extensible format.
constexpr GUID pcmSubFormat = {
    0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

WAVEFORMATEXTENSIBLE waveFormat(const WavHeader& wav) {
    WAVEFORMATEXTENSIBLE f{};
    f.Format.wFormatTag = WAVE_FORMAT_PCM;
    f.Format.nChannels = WORD(wav.channels);
    f.Format.nSamplesPerSec = DWORD(wav.sampleRate);
    f.Format.wBitsPerSample = WORD(wav.bitsPerSample);
    f.Format.nBlockAlign = WORD(wav.channels * wav.bitsPerSample / 8);
    f.Format.nAvgBytesPerSec = f.Format.nSamplesPerSec * f.Format.nBlockAlign;
    // Drivers take more than two channels or more than 16 bits only in the
    // extensible form.
    if (wav.channels > 2 || wav.bitsPerSample > 16) {
        f.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
        f.Format.cbSize = sizeof(WAVEFORMATEXTENSIBLE) - sizeof(WAVEFORMATEX);
        f.Samples.wValidBitsPerSample = WORD(wav.bitsPerSample);
        f.SubFormat = pcmSubFormat;
    }
    return f;
}

bool sameFormat(const WavHeader& a, const WavHeader& b) {
    return a.channels == b.channels && a.sampleRate == b.sampleRate &&
           a.bitsPerSample == b.bitsPerSample;
}

// One device opened for the format playing, kept open while the next sounds share
// it. No callback: a new start resets the device, which hands back the buffer at once.
class WaveOutOutput : public PcmOutput {
public:
    ~WaveOutOutput() override { close(); }

    void start(const WavHeader& format, const QByteArray& pcm) override {
        stop();
        if (m_device && !sameFormat(format, m_format))
            close();
        if (!m_device) {
            const WAVEFORMATEXTENSIBLE f = waveFormat(format);
            HWAVEOUT device = nullptr;
            // No device, or none for this format: the sound is silent.
            if (waveOutOpen(&device, WAVE_MAPPER, &f.Format, 0, 0, CALLBACK_NULL) !=
                MMSYSERR_NOERROR)
                return;
            m_device = device;
            m_format = format;
            waveOutSetVolume(m_device, m_volume);
        }
        // The device reads the sound from this copy until it is reset.
        m_pcm = pcm;
        m_header = WAVEHDR{};
        m_header.lpData = const_cast<char*>(m_pcm.constData());
        m_header.dwBufferLength = DWORD(m_pcm.size());
        if (waveOutPrepareHeader(m_device, &m_header, sizeof m_header) != MMSYSERR_NOERROR)
            return;
        m_prepared = true;
        waveOutWrite(m_device, &m_header, sizeof m_header);
    }

    void setVolume(quint32 channels) override {
        m_volume = channels;
        if (m_device)
            waveOutSetVolume(m_device, m_volume);
    }

private:
    void stop() {
        if (!m_device || !m_prepared)
            return;
        waveOutReset(m_device);
        waveOutUnprepareHeader(m_device, &m_header, sizeof m_header);
        m_prepared = false;
        m_pcm.clear();
    }

    void close() {
        stop();
        if (m_device)
            waveOutClose(m_device);
        m_device = nullptr;
    }

    HWAVEOUT m_device = nullptr;
    WavHeader m_format;
    WAVEHDR m_header{};
    bool m_prepared = false;
    QByteArray m_pcm;
    DWORD m_volume = 0xFFFFFFFF;
};

} // namespace

std::unique_ptr<PcmOutput> waveOutOutput() {
    return std::make_unique<WaveOutOutput>();
}
