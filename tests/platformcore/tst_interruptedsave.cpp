// A save cut off at any moment leaves the old file or the new one, never a mix; a
// save into a folder it may not write keeps the old file and says why in Danish.
#include "savecontents.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Path of the savewriter program, given to the build as SAVEWRITER_PATH.
const QString writer = QStringLiteral(SAVEWRITER_PATH);

} // namespace

class TstInterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Options.txt");
        TextFile::write(path, SaveContents::lines('A'));
        const QList<QStringList> whole{SaveContents::lines('A'), SaveContents::lines('B'),
                                       SaveContents::lines('C')};
        // A fixed seed makes the kill delays the same on every run.
        QRandomGenerator random(20261216);
        int cutOff = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess child;
            child.start(writer, {QStringLiteral("loop"), path});
            // The first output is the writer's first "begin", so the child is running before the
            // delay starts.
            QVERIFY(child.waitForReadyRead(10000));
            // Up to 30 ms, which can land inside a save of the 5000-line contents or between two
            // saves.
            QThread::usleep(random.bounded(30000));
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            const QStringList now = TextFile::read(path);
            // The file must equal one of the three whole contents; any mix of lines fails.
            QVERIFY2(whole.contains(now),
                     qPrintable(QStringLiteral("mixed file in round %1").arg(round)));
            const QByteArrayList said = child.readAllStandardOutput().trimmed().split('\n');
            // A last line of "begin" means the kill came inside a save.
            cutOff += said.last() == "begin" ? 1 : 0;
        }
        // The kills really came in the middle of saves, not only between them.
        QVERIFY(cutOff > 0);
    }

    void readOnlyFolderKeepsOldFile() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no write permission on a folder");
#endif
        QTemporaryDir dir;
        // Others may enter the temporary folder but not write in it, so the writer, which runs as
        // the user nobody when started as root, can still reach the file.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        const QString folder = dir.filePath("Tavlixe");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/GemHentTavlix.txt");
        TextFile::write(path, {QStringLiteral("gammel")});
        // Write permission is taken from the folder only after the old file is in place.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);

        QProcess child;
        child.start(writer, {QStringLiteral("once"), path});
        QVERIFY(child.waitForFinished(10000));
        // Restores write permission so QTemporaryDir can remove the folder afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // savewriter exits with 1 only after catching a TavlixError.
        QCOMPARE(child.exitCode(), 1);
        const QString message = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(message.startsWith(QStringLiteral("Filen \"%1\" kan ikke skrives").arg(path)),
                 qPrintable(message));
        QCOMPARE(TextFile::read(path), QStringList{QStringLiteral("gammel")});
        // No temporary or partial file is left beside the old one.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"GemHentTavlix.txt"});
    }
};

QTEST_GUILESS_MAIN(TstInterruptedSave)
#include "tst_interruptedsave.moc"
