/*
 * Checks DataFolders: the fixed layout of sub-folders and the options file under a root, the
 * platform's default root, and that create() builds the tree, keeps existing content when called
 * again and reports a blocked path as a TavlixError.
 */
#include "datafolders.h"
#include "tavlixerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstDataFolders : public QObject {
    Q_OBJECT

private slots:
    void paths() {
        // The trailing slash on the root is dropped, so each derived path below has a single
        // separator.
        const DataFolders d = DataFolders::under("/data/Tavlixmappe/");
        QCOMPARE(d.programDir, QString("/data/Tavlixmappe"));
        const QStringList got{d.deltagerDir, d.emneDir1,  d.emneDir2, d.tavlixsDir, d.optDir,
                              d.lagerDir1,   d.lagerDir2, d.lagerDir, d.LydDir,     d.optFilnavn};
        QStringList want;
        for (const char* sub : {"Deltagere", "Emner1", "Emner2", "Tavlixe", "Options", "Emnelager1",
                                "Emnelager2", "Deltagerlager", "Lydfiler", "Options/Options.txt"})
            want << QString("/data/Tavlixmappe/") + sub;
        QCOMPARE(got, want);
#ifdef Q_OS_WIN
        QCOMPARE(DataFolders::defaultRoot(), QString("C:/Tavlixmappe"));
#else
        QCOMPARE(DataFolders::defaultRoot(), QDir::homePath() + QStringLiteral("/Tavlixmappe"));
#endif
    }

    void createsTheTree() {
        QTemporaryDir tmp;
        // The root's parent does not exist yet, so create() has to make the whole chain.
        const DataFolders d = DataFolders::under(tmp.filePath("ny/Tavlixmappe"));
        d.create();
        QStringList made = QDir(d.programDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        made.sort();
        QCOMPARE(made, (QStringList{"Deltagere", "Deltagerlager", "Emnelager1", "Emnelager2",
                                    "Emner1", "Emner2", "Lydfiler", "Options", "Tavlixe"}));
        // create() makes folders only; the options file is not written by it.
        QVERIFY(!QFile::exists(d.optFilnavn));

        // A second start keeps what is there.
        QFile keep(d.emneDir1 + "/dyr.txt");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        d.create();
        QVERIFY(keep.exists());
    }

    void blockedFolderIsAnError() {
        QTemporaryDir tmp;
        const DataFolders d = DataFolders::under(tmp.path());
        // A plain file with the Options folder's name stands where create() needs a folder.
        QFile blocker(d.optDir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(TavlixError, d.create());
    }
};

QTEST_GUILESS_MAIN(TstDataFolders)
#include "tst_datafolders.moc"
