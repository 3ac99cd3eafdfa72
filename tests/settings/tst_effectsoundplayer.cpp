/*
 * Tests EffectSoundPlayer. preload decodes a WAV file, after which play uses the decoded sound
 * without beeping. A file it cannot play makes it fall back to beep. CountingPlayer overrides
 * beep, so these fallbacks are counted instead of heard. Loading and the fallback can complete
 * after the call returns, so the checks poll with the QTRY_ macros.
 */
#include "effectsoundplayer.h"
#include "wavfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the default beeps instead of sounding them.
class CountingPlayer : public EffectSoundPlayer {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// Fails the calling test if the file cannot be created.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TstEffectSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    // Runs with or without an audio device: loading never needs one.
    void loadsPcmWav() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tone.wav"));
        writeFile(path, pcmWav());
        CountingPlayer player;
        player.setVolume(0.5);
        player.preload(path);
        // QTRY_VERIFY keeps processing events until the load finishes or the wait times out, since
        // preload can return before decoding is done.
        QTRY_VERIFY(player.isLoaded(path));
        for (int i = 0; i < 3; ++i)
            player.play(path);
        QVERIFY(player.isLoaded(path));
        // Three plays of a loaded file keep it loaded and never beep.
        QCOMPARE(player.beeps, 0);
    }

    void fallsBackToBeep_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("deleteAfterLoad");
        // An empty content means no file is written, so play meets a missing path.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a wav") << QByteArray("RIFF but no sound in here") << false;
        // A file loaded and then removed from disk must still make play beep, and must drop out of
        // the loaded set.
        QTest::newRow("deleted after loading") << pcmWav() << true;
    }
    void fallsBackToBeep() {
        QFETCH(QByteArray, content);
        QFETCH(bool, deleteAfterLoad);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lyd.wav"));
        if (!content.isEmpty())
            writeFile(path, content);
        CountingPlayer player;
        if (deleteAfterLoad) {
            player.preload(path);
            QTRY_VERIFY(player.isLoaded(path));
            QVERIFY(QFile::remove(path));
        }
        player.play(path);
        // The beep may come later, and exactly one beep must result from one play.
        QTRY_COMPARE(player.beeps, 1);
        QVERIFY(!player.isLoaded(path));
    }
};

QTEST_MAIN(TstEffectSoundPlayer)
#include "tst_effectsoundplayer.moc"
