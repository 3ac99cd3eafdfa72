#include "wavfile.h"
#include "wavplayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Start {
    int channels;
    int bits;
    QByteArray pcm;
};

// Records what reaches the sound device.
struct OutputLog {
    QList<Start> starts;
    QList<quint32> volumes;
};

class RecordingOutput : public PcmOutput {
public:
    explicit RecordingOutput(OutputLog& log) : m_log(log) {}
    void start(const WavHeader& format, const QByteArray& pcm) override {
        m_log.starts.append({format.channels, format.bitsPerSample, pcm});
    }
    void setVolume(quint32 channels) override { m_log.volumes.append(channels); }

private:
    OutputLog& m_log;
};

class CountingPlayer : public CountingBeeps<WavPlayer> {
public:
    explicit CountingPlayer(OutputLog& log)
        : CountingBeeps<WavPlayer>(std::make_unique<RecordingOutput>(log)) {}
};

// The sound data of pcmWav(samples): what follows its 44-byte header.
QByteArray pcmOf(int samples) {
    return pcmWav(samples).mid(44);
}

} // namespace

// The player the sound module uses where the system plays WAV itself.
class TstWavPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    OutputLog log;

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

private slots:
    void init() { log = {}; }

    // The device gets the sound data alone, in the file's format, and every start
    // goes to it: three quick starts are one sound heard from its beginning.
    void playsTheSoundData() {
        QByteArray stereo32 = pcmWav(16);
        stereo32.replace(22, 2, QByteArray("\2\0", 2));
        stereo32.replace(34, 2, QByteArray("\40\0", 2));
        stereo32.replace(32, 2, QByteArray("\10\0", 2));
        const QString tone = file("Tone.wav", pcmWav(100));
        const QString other = file("Anden.wav", stereo32);
        CountingPlayer player(log);
        player.keepLoaded({tone, other});
        for (int i = 0; i < 3; ++i)
            player.play(tone);
        player.play(other);
        QCOMPARE(log.starts.size(), 4);
        QCOMPARE(log.starts[2].pcm, pcmOf(100));
        QCOMPARE(log.starts[2].channels, 1);
        QCOMPARE(log.starts[2].bits, 16);
        QCOMPARE(log.starts[3].pcm, pcmOf(16));
        QCOMPARE(log.starts[3].channels, 2);
        QCOMPARE(log.starts[3].bits, 32);
        QCOMPARE(player.beeps, 0);
    }

    // Kept files are read once: a start does not touch the disk, so a file changed
    // on disk sounds as loaded until the player lets it go.
    void keepsOnlyWhatItIsGiven() {
        const QString a = file("A.wav", pcmWav(100));
        const QString b = file("B.wav", pcmWav(100));
        CountingPlayer player(log);
        player.keepLoaded({a, b});
        writeFile(a, pcmWav(50));
        player.play(a);
        QCOMPARE(log.starts.last().pcm, pcmOf(100));
        player.keepLoaded({b});
        QCOMPARE(player.loaded(), QStringList{b});
        // A file not kept still plays when asked for, as it is now.
        player.play(a);
        QCOMPARE(log.starts.last().pcm, pcmOf(50));
        QCOMPARE(player.beeps, 0);
    }

    void fallsBackToBeep_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("deleteAfterLoad");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a wav") << QByteArray("RIFF but no sound in here") << false;
        QTest::newRow("cut in the sound") << pcmWav(100).left(100) << false;
        QTest::newRow("deleted after loading") << pcmWav() << true;
    }
    void fallsBackToBeep() {
        QFETCH(QByteArray, content);
        QFETCH(bool, deleteAfterLoad);
        const QString path = dir.filePath("Lyd.wav");
        QFile::remove(path);
        if (!content.isEmpty())
            writeFile(path, content);
        CountingPlayer player(log);
        if (deleteAfterLoad) {
            player.keepLoaded({path});
            QCOMPARE(player.loaded(), QStringList{path});
            QVERIFY(QFile::remove(path));
        }
        player.play(path);
        QCOMPARE(player.beeps, 1);
        QVERIFY(log.starts.isEmpty());
        QVERIFY(player.loaded().isEmpty());
        // Mended, it plays the next time.
        writeFile(path, pcmWav(100));
        player.play(path);
        QCOMPARE(log.starts.size(), 1);
        QCOMPARE(player.beeps, 1);
    }

    // The settings window's volume (position × 2304 / 65535) reaches the device as the
    // same 16-bit value in both channels; the player starts at full volume.
    void volume_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<quint32>("channels");
        QTest::newRow("silent") << 0.0 << 0u;
        QTest::newRow("position 14") << 14 * 2304 / 65535.0 << 0x7E007E00u;
        QTest::newRow("position 28") << 28 * 2304 / 65535.0 << 0xFC00FC00u;
        QTest::newRow("full") << 1.0 << 0xFFFFFFFFu;
        QTest::newRow("above full") << 1.5 << 0xFFFFFFFFu;
        QTest::newRow("below silent") << -0.5 << 0u;
    }
    void volume() {
        QFETCH(double, volume);
        QFETCH(quint32, channels);
        CountingPlayer player(log);
        player.setVolume(volume);
        QCOMPARE(log.volumes, QList<quint32>({0xFFFFFFFFu, channels}));
    }
};

QTEST_MAIN(TstWavPlayer)
#include "tst_wavplayer.moc"
