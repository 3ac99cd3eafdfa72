#include "lydmodul.h"
#include "modul.h"
#include "waveoutoutput.h"
#include "wavfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <mmsystem.h>

namespace {

// pcmWav(samples) in another format; the samples are the same bytes read anew.
QByteArray wav(int channels, int bits, int samples) {
    QByteArray w = pcmWav(samples);
    const int block = channels * bits / 8;
    qToLittleEndian(quint16(channels), w.data() + 22);
    qToLittleEndian(quint32(44100 * block), w.data() + 28);
    qToLittleEndian(quint16(block), w.data() + 32);
    qToLittleEndian(quint16(bits), w.data() + 34);
    const int data = samples * 2 / block * block;
    qToLittleEndian(quint32(data), w.data() + 40);
    qToLittleEndian(quint32(36 + data), w.data() + 4);
    return w.left(44 + data);
}

} // namespace

// The system's wave output as the game uses it: every format the game plays, starts
// that cut off the sound playing, a format change and the volume, then going while a
// sound plays. With no wave-out device (Wine without sound) every start is silent.
class TstWaveOut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("wave-out devices: %u", waveOutGetNumDevs()); }

    void formats_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("8-bit mono") << 1 << 8;
        QTest::newRow("16-bit mono") << 1 << 16;
        QTest::newRow("16-bit stereo") << 2 << 16;
        QTest::newRow("32-bit stereo") << 2 << 32;
        QTest::newRow("16-bit six channels") << 6 << 16;
    }
    void formats() {
        QFETCH(int, channels);
        QFETCH(int, bits);
        const QByteArray bytes = wav(channels, bits, 44100);
        const std::optional<WavHeader> header = readWavHeader(bytes, bytes.size());
        QVERIFY(header);
        QCOMPARE(header->channels, channels);
        std::unique_ptr<PcmOutput> out = waveOutOutput();
        out->setVolume(WavPlayer::channelVolume(0.1));
        const QByteArray pcm = bytes.mid(header->dataOffset);
        for (int i = 0; i < 3; ++i)
            out->start(*header, pcm);
        QTest::qWait(50);
        const std::optional<WavHeader> other = readWavHeader(wav(1, 16, 4410), 44 + 8820);
        out->start(*other, pcm.left(8820));
        out->setVolume(0);
        out->start(*header, pcm);
        out.reset(); // while it plays
    }

    // The program's own module plays through it.
    void programsModule() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Tone.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pcmWav(4410));
        file.close();
        QElapsedTimer clock;
        clock.start();
        QString fejl;
        std::unique_ptr<SoundPlayer> player =
            Lydmodul::fraModul(Modul::sti(QStringLiteral("tavlix_lyd")), fejl);
        QVERIFY2(player, qPrintable(fejl));
        player->setVolume(0.1);
        player->keepLoaded({path});
        qInfo("module loaded, file kept: %lld ms", clock.elapsed());
        player->play(path);
        QTest::qWait(50);
        player->play(path);
    }
};

QTEST_MAIN(TstWaveOut)
#include "tst_waveout.moc"
