#include "eninstans.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

// One program a data folder.
class TstEnInstans : public QObject {
    Q_OBJECT

    static QStringList indhold(const QString& root) {
        QStringList l;
        for (const QFileInfo& i : QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::NoDotAndDotDot | QDir::System))
            l << i.fileName() + " " + i.lastModified().toString(Qt::ISODateWithMs) + " " +
                     QString::number(i.size());
        return l;
    }

private slots:
    // A second start finds the first and leaves every file as it was; once the first
    // has ended the next start is alone again.
    void anden() {
        QTemporaryDir dir;
        auto foerste = std::make_unique<EnInstans>(dir.path());
        QVERIFY(foerste->alene());
        const QStringList foer = indhold(dir.path());
        QVERIFY(!foer.isEmpty());
        {
            EnInstans anden(dir.path());
            QVERIFY(!anden.alene());
        }
        QCOMPARE(indhold(dir.path()), foer);
        foerste.reset();
        EnInstans tredje(dir.path());
        QVERIFY(tredje.alene());
    }

#ifdef Q_OS_UNIX
    // A program that crashed leaves its lock file, which does not count.
    void efterNedbrud() {
        QTemporaryDir dir;
        const pid_t barn = fork();
        if (barn == 0) {
            EnInstans e(dir.path());
            _exit(e.alene() ? 0 : 1); // no destructor: the lock file stays
        }
        int status = 0;
        QCOMPARE(waitpid(barn, &status, 0), barn);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(!indhold(dir.path()).isEmpty());
        EnInstans efter(dir.path());
        QVERIFY(efter.alene());
    }
#endif

    // A data root not made yet is left to the program that fills it; the lock follows.
    void nyRod() {
        QTemporaryDir dir;
        const QString rod = dir.path() + "/Tavlixmappe";
        EnInstans e(rod);
        QVERIFY(e.alene());
        QVERIFY(!QFileInfo::exists(rod));
        QVERIFY(QDir().mkpath(rod));
        e.rodLavet();
        EnInstans anden(rod);
        QVERIFY(!anden.alene());
    }
};

QTEST_GUILESS_MAIN(TstEnInstans)
#include "tst_eninstans.moc"
