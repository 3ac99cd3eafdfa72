/*
 * Tests WAV header reading, EffectSoundPlayer and the Lydmodul wrapper. wavHeader gives
 * readWavHeader hand-built byte layouts and expects each one to be accepted or rejected. The
 * player tests write WAV files into a temporary folder and load them in the background with
 * keepLoaded, waiting with QTRY. They then play them and check the beeps count of CountingPlayer,
 * which the fallback tests expect to rise when a sound cannot be played. Watchdog ends the process
 * when a test that could hang runs too long. The Lydmodul tests count factory calls and record, in
 * a SoundLog, the settings passed on.
 */
#include "../settings/recordingplayer.h"
#include "effectsoundplayer.h"
#include "lydmodul.h"
#include "modul.h"
#include "wavfile.h"
#include "wavheader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using CountingPlayer = CountingBeeps<EffectSoundPlayer>;

// Ends the test run with a failure when its scope is not left in time: a hang
// cannot be caught by the test itself.
class Watchdog {
public:
    // The thread waits up to the given seconds for m_left; the predicate handles both spurious
    // wakeups and a notify that comes before the wait starts. On a timeout _Exit ends the process
    // at once without running destructors, so a hang inside teardown is caught as well.
    explicit Watchdog(int seconds) {
        m_thread = std::thread([this, seconds] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_left; })) {
                std::fprintf(stderr, "FAIL: still running after %d s\n", seconds);
                std::_Exit(1);
            }
        });
    }
    // m_left is set under the lock before notifying, so the waiting thread cannot miss it; join
    // keeps the members alive until the thread has finished using them.
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_left = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_left = false;
    // Declared last so that the mutex, condition and flag the thread uses at once are already
    // built when it starts.
    std::thread m_thread;
};

// Four little-endian bytes, the layout RIFF sizes use: 36 gives 24 00 00 00.
QByteArray u32(quint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// pcmWav() with its format chunk's field at offset changed to a 16-bit value.
QByteArray withFormat(int offset, quint16 value) {
    QByteArray wav = pcmWav();
    // Offset 20 is where the format chunk's body starts in the 44-byte header; 0 is the format
    // tag, 2 the channels, 12 the block size and 14 the bits per sample.
    qToLittleEndian(value, wav.data() + 20 + offset);
    return wav;
}

} // namespace

class TstEffectSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void wavHeader_data() {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<qint64>("extra");
        QTest::addColumn<bool>("playable");
        // 100 mono 16-bit samples make 200 data bytes, the dataSize every playable row expects.
        const QByteArray wav = pcmWav(100);
        QTest::newRow("16-bit mono") << wav << qint64(0) << true;
        QTest::newRow("bytes after the sound") << wav + "junk" << qint64(0) << true;
        QByteArray list = wav;
        // A 3-byte chunk needs one pad byte to keep chunks on even offsets; the RIFF size at
        // offset 4 is then rewritten to the new length minus 8.
        list.insert(12, "LIST" + u32(3) + "abc" + QByteArray(1, 0));
        list.replace(4, 4, u32(quint32(list.size() - 8)));
        QTest::newRow("padded chunk before the format") << list << qint64(0) << true;
        QTest::newRow("cut to its header") << wav.left(44) << qint64(0) << false;
        QTest::newRow("cut in the sound") << wav.left(100) << qint64(0) << false;
        QTest::newRow("cut in the format") << wav.left(30) << qint64(0) << false;
        // The file size is passed separately: 44 header bytes plus 200 extra is exactly header
        // plus data, while 199 extra leaves the data one byte short.
        QTest::newRow("header read of a whole file") << wav.left(44) << qint64(200) << true;
        QTest::newRow("header read of a cut file") << wav.left(44) << qint64(199) << false;
        // The data size is zeroed and the RIFF size set to 36 to match a header with nothing after
        // it.
        QByteArray silent = wav.left(40) + u32(0);
        silent.replace(4, 4, u32(36));
        QTest::newRow("no sound data") << silent << qint64(0) << false;
        QTest::newRow("not RIFF") << "RIFX" + wav.mid(4) << qint64(0) << false;
        QTest::newRow("empty") << QByteArray() << qint64(0) << false;
        QTest::newRow("float") << withFormat(0, 3) << qint64(0) << false;
        QTest::newRow("extensible") << withFormat(0, 0xfffe) << qint64(0) << false;
        QTest::newRow("24-bit") << withFormat(14, 24) << qint64(0) << false;
        QTest::newRow("no channels") << withFormat(2, 0) << qint64(0) << false;
        // Mono 16-bit needs a block of 2 bytes, so 4 does not fit the other fields.
        QTest::newRow("wrong block size") << withFormat(12, 4) << qint64(0) << false;
        QByteArray half = wav;
        // 199 bytes is not a whole number of 2-byte frames.
        half.replace(40, 4, u32(199)); // half a frame at the end
        QTest::newRow("half a frame") << half << qint64(0) << false;
        QByteArray noFormat = wav;
        noFormat.replace(12, 4, "junk");
        QTest::newRow("no format") << noFormat << qint64(0) << false;
    }
    void wavHeader() {
        QFETCH(QByteArray, wav);
        QFETCH(qint64, extra);
        QFETCH(bool, playable);
        const std::optional<WavHeader> header = readWavHeader(wav, wav.size() + extra);
        QCOMPARE(header.has_value(), playable);
        if (playable) {
            QCOMPARE(header->bitsPerSample, 16);
            QCOMPARE(header->channels, 1);
            QCOMPARE(header->dataSize, 200);
        }
    }

    // Runs with or without an audio device: loading never needs one.
    void loadsPcmWav() {
        // Playing three times in a row must still leave the sound playing and cause no beep.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tone.wav"));
        writeFile(path, pcmWav());
        CountingPlayer player;
        player.setVolume(0.5);
        player.keepLoaded({path});
        QTRY_VERIFY(player.isLoaded(path));
        for (int i = 0; i < 3; ++i)
            player.play(path);
        QVERIFY(player.isPlaying(path));
        QCOMPARE(player.beeps, 0);
    }

    // Qt Multimedia waits for ever for the missing part of a cut WAV, and
    // destroying any effect waits for that load.
    void endsBesideCutWav_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("cut to its header") << 44;
        QTest::newRow("cut to 1000 bytes") << 1000;
    }
    // The watchdog covers the destruction at the end, which is where a cut file could hang.
    void endsBesideCutWav() {
        QFETCH(int, length);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("God.wav"));
        const QString cut = dir.filePath(QStringLiteral("Klippet.wav"));
        writeFile(good, pcmWav(44100));
        writeFile(cut, pcmWav(44100).left(length));
        Watchdog watchdog(20);
        auto player = std::make_unique<CountingPlayer>();
        player->keepLoaded({good, cut});
        QTRY_VERIFY(player->isLoaded(good));
        player->play(cut);
        // The cut file beeps at once rather than after a wait, and is not counted as loaded.
        QCOMPARE(player->beeps, 1);
        QVERIFY(!player->isLoaded(cut));
        player->keepLoaded({cut});
        player.reset();
    }

    // A player destroyed while its files still load leaves the effects behind;
    // their finished loads must not reach the destroyed player, and they go once
    // every load has ended.
    void goneWhileLoading() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lang.wav"));
        const QString other = dir.filePath(QStringLiteral("Kort.wav"));
        // 60 seconds of samples make a load long enough for the player to be destroyed first.
        writeFile(path, pcmWav(44100 * 60));
        writeFile(other, pcmWav());
        auto player = std::make_unique<CountingPlayer>();
        player->keepLoaded({path, other});
        // The load runs on a thread of its own; it rarely wins the race even so.
        if (player->isLoaded(path))
            QSKIP("the long file loaded before its player could go");
        player.reset();
        // Both effects are left behind, then each must go when its load ends.
        QCOMPARE(EffectSoundPlayer::leftLoading(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(EffectSoundPlayer::leftLoading(), 0, 60000);
    }

    void newStartCutsOffTheOld() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("Første.wav"));
        const QString second = dir.filePath(QStringLiteral("Anden.wav"));
        writeFile(first, pcmWav(44100));
        writeFile(second, pcmWav(44100));
        CountingPlayer player;
        player.keepLoaded({first, second});
        QTRY_VERIFY(player.isLoaded(first) && player.isLoaded(second));
        player.play(first);
        QVERIFY(player.isPlaying(first));
        player.play(second);
        QVERIFY(player.isPlaying(second));
        // Only one sound plays at a time: starting the second stops the first.
        QVERIFY(!player.isPlaying(first));
    }

    void keepsOnlyWhatItIsGiven() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("A.wav"));
        const QString b = dir.filePath(QStringLiteral("B.wav"));
        writeFile(a, pcmWav());
        writeFile(b, pcmWav());
        CountingPlayer player;
        player.keepLoaded({a, b});
        QTRY_VERIFY(player.isLoaded(a) && player.isLoaded(b));
        player.keepLoaded({b});
        // keepLoaded replaces the kept set, so a's loaded sound is dropped.
        QCOMPARE(player.loaded(), QStringList{b});
        // A file not kept still plays when asked for.
        player.play(a);
        QTRY_VERIFY(player.isLoaded(a));
        QCOMPARE(player.beeps, 0);
    }

    void fallsBackToBeep_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("deleteAfterLoad");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a wav") << QByteArray("RIFF but no sound in here") << false;
        QTest::newRow("deleted after loading") << pcmWav() << true;
    }
    // Each row must beep once and leave the path unloaded: no file, a file that is not a WAV, and
    // a file removed after it loaded.
    void fallsBackToBeep() {
        QFETCH(QByteArray, content);
        QFETCH(bool, deleteAfterLoad);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lyd.wav"));
        if (!content.isEmpty())
            writeFile(path, content);
        CountingPlayer player;
        if (deleteAfterLoad) {
            player.keepLoaded({path});
            QTRY_VERIFY(player.isLoaded(path));
            QVERIFY(QFile::remove(path));
        }
        player.play(path);
        QTRY_COMPARE(player.beeps, 1);
        QVERIFY(!player.isLoaded(path));
    }

    // Before the module is loaded the settings are held; loading hands them on, and a
    // sound asked for first loads it.
    void moduleGetsWhatCameBefore() {
        SoundLog log;
        int laget = 0;
        // The factory counts how often it is called, so the test can see when the module is
        // actually created.
        Lydmodul lyd([&log, &laget](QString&) {
            ++laget;
            return std::make_unique<RecordingPlayer>(log);
        });
        lyd.keepLoaded({QStringLiteral("a.wav"), QStringLiteral("b.wav")});
        lyd.setVolume(0.25);
        QCOMPARE(laget, 0);
        lyd.play(QStringLiteral("a.wav"));
        // The first play creates the module, which gets the held file list and volume before the
        // play is passed on.
        QCOMPARE(laget, 1);
        QCOMPARE(log.loaded, QStringList({"a.wav", "b.wav"}));
        QCOMPARE(log.volume, 0.25);
        QCOMPARE(log.plays, QStringList{"a.wav"});
        lyd.indlaes();
        lyd.setVolume(0.5);
        lyd.keepLoaded({QStringLiteral("c.wav")});
        // indlaes after the module exists creates no second one; later settings go straight
        // through to it.
        QCOMPARE(laget, 1);
        QCOMPARE(log.volume, 0.5);
        QCOMPARE(log.loaded, QStringList{"c.wav"});
    }

    void withoutModuleEverySoundBeeps() {
        // Overrides beep to count calls instead of making a sound.
        struct TaelBip : Lydmodul {
            using Lydmodul::Lydmodul;
            int bip = 0;
            void beep() override { ++bip; }
        };
        TaelBip lyd([](QString& fejl) {
            return Lydmodul::fraModul(QStringLiteral("/findes/ikke/tavlix_lyd"), fejl);
        });
        QTest::ignoreMessage(
            QtWarningMsg, "Lydene kan ikke afspilles. Modulet \"tavlix_lyd\" kunne ikke indlæses.");
        lyd.play(QStringLiteral("a.wav"));
        lyd.play(QStringLiteral("a.wav"));
        // Each play beeps, but the failing module load is warned about once and not loaded.
        QCOMPARE(lyd.bip, 2);
        QVERIFY(!lyd.indlaest());
    }

    // The program's own module is built and found beside it.
    void theProgramsModuleLoads() {
        QString fejl;
        // Prints the load error when the module beside the program cannot be opened.
        QVERIFY2(Lydmodul::fraModul(Modul::sti(QStringLiteral("tavlix_lyd")), fejl),
                 qPrintable(fejl));
    }
};

QTEST_MAIN(TstEffectSoundPlayer)
#include "tst_effectsoundplayer.moc"
