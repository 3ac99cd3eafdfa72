#include "shippeddata.h"
#include "tavlixerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TstShippedData : public QObject {
    Q_OBJECT

    QTemporaryDir m_system;

private slots:
    void initTestCase() {
        // No installed copy on this machine may answer for the places under test.
        qputenv("XDG_DATA_HOME", m_system.filePath("home").toUtf8());
        qputenv("XDG_DATA_DIRS", m_system.filePath("dirs").toUtf8());
    }

    void copiesWithoutOverwriting() {
        QTemporaryDir tmp;
        const QString src = tmp.filePath("skabelon");
        write(src + "/Emner1/Dyr.txt", "dyr");
        write(src + "/Emner1/Frugt.txt", "frugt");
        write(src + "/Options/Options.txt", "ny");
        write(src + "/Lydfiler/a.wav", "lyd");
        const QString dst = tmp.filePath("data");
        write(dst + "/Options/Options.txt", "brugerens");
        // A name taken by a folder or a dangling link is also left alone.
        QDir().mkpath(dst + "/Lydfiler/a.wav");
        QDir().mkpath(dst + "/Emner1");
        QVERIFY(QFile::link(tmp.filePath("borte"), dst + "/Emner1/Frugt.txt"));

        QCOMPARE(ShippedData::copyTree(src, dst), QStringList{"Emner1/Dyr.txt"});
        QCOMPARE(read(dst + "/Emner1/Dyr.txt"), QByteArray("dyr"));
        QCOMPARE(read(dst + "/Options/Options.txt"), QByteArray("brugerens"));
        QVERIFY(QFileInfo(dst + "/Lydfiler/a.wav").isDir());
        QVERIFY(QFileInfo(dst + "/Emner1/Frugt.txt").isSymLink());

        // A second copy finds everything in place.
        QVERIFY(ShippedData::copyTree(src, dst).isEmpty());
    }

    void copiesAreWritable() {
        QTemporaryDir tmp;
        write(tmp.filePath("src/a.txt"), "a");
        QVERIFY(QFile::setPermissions(tmp.filePath("src/a.txt"), QFile::ReadOwner));
        ShippedData::copyTree(tmp.filePath("src"), tmp.filePath("dst"));
        QVERIFY(QFile::permissions(tmp.filePath("dst/a.txt")) & QFile::WriteOwner);
    }

    void failures() {
        QTemporaryDir tmp;
        QVERIFY_THROWS_EXCEPTION(TavlixError,
                                 ShippedData::copyTree(tmp.filePath("mangler"), tmp.filePath("d")));
        // A target folder blocked by a file.
        write(tmp.filePath("src/Emner1/a.txt"), "a");
        write(tmp.filePath("dst/Emner1"), "fil");
        QVERIFY_THROWS_EXCEPTION(TavlixError,
                                 ShippedData::copyTree(tmp.filePath("src"), tmp.filePath("dst")));
    }

    void findsTheFolder() {
        QTemporaryDir tmp;
        const QString build = tmp.filePath("build");
        const QString buildData = build + "/share/tavlix";
        QDir().mkpath(buildData);
        QDir().mkpath(build + "/src/app");
        QDir().mkpath(tmp.filePath("usr/games"));

        // Run from inside the build tree.
        QCOMPARE(ShippedData::folderFrom(build + "/src/app", build, buildData), buildData);
        // Installed elsewhere, with no data anywhere.
        QCOMPARE(ShippedData::folderFrom(tmp.filePath("usr/games"), build, buildData), QString());
        // A build tree whose name starts like another folder's is not that folder.
        QDir().mkpath(build + "2/bin");
        QCOMPARE(ShippedData::folderFrom(build + "2/bin", build, buildData), QString());
        // Beside the program.
        QDir().mkpath(tmp.filePath("usr/share/tavlix"));
        QCOMPARE(ShippedData::folderFrom(tmp.filePath("usr/games"), build, buildData),
                 QFileInfo(tmp.filePath("usr/share/tavlix")).canonicalFilePath());
        // The system's data folders come before that.
        QDir().mkpath(m_system.filePath("dirs/tavlix"));
        QCOMPARE(ShippedData::folderFrom(tmp.filePath("usr/games"), build, buildData),
                 m_system.filePath("dirs/tavlix"));
        QDir(m_system.filePath("dirs")).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TstShippedData)
#include "tst_shippeddata.moc"
