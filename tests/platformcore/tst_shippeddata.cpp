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

private slots:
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
#ifdef Q_OS_WIN
        const bool link = false; // a link there is a shortcut: a file of its own
#else
        const bool link = true;
#endif

        QCOMPARE(ShippedData::copyTree(src, dst), QStringList{"Emner1/Dyr.txt"});
        QCOMPARE(read(dst + "/Emner1/Dyr.txt"), QByteArray("dyr"));
        QCOMPARE(read(dst + "/Options/Options.txt"), QByteArray("brugerens"));
        QVERIFY(QFileInfo(dst + "/Lydfiler/a.wav").isDir());
        QCOMPARE(QFileInfo(dst + "/Emner1/Frugt.txt").isSymLink(), link);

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
        const QString buildData = build + "/" TAVLIX_DATA_IN_BUILD;
        QDir().mkpath(buildData);
        QDir().mkpath(build + "/src/app");
        write(build + "/" TAVLIX_BUILD_MARKER, "");

        // Run from inside the build tree: its data, at any depth below the marker.
        QCOMPARE(ShippedData::buildTreeOf(build + "/src/app"), build);
        QCOMPARE(ShippedData::folderFrom(build + "/src/app"), buildData);
        QCOMPARE(ShippedData::folderFrom(build), buildData);
        // Installed with no data beside it.
        const QString games = tmp.filePath("usr/games");
        QDir().mkpath(games);
        QCOMPARE(ShippedData::buildTreeOf(games), QString());
        QCOMPARE(ShippedData::folderFrom(games), QString());
        // Installed, or moved with the data, however deep: found from the program's folder.
        for (const QString& bin : {games, tmp.filePath("opt/x/y/games")}) {
            QDir().mkpath(bin);
            const QString data = QDir::cleanPath(bin + "/" TAVLIX_DATA_INSTALLED);
            QDir().mkpath(data);
            QCOMPARE(ShippedData::folderFrom(bin), QFileInfo(data).canonicalFilePath());
        }
    }
};

QTEST_GUILESS_MAIN(TstShippedData)
#include "tst_shippeddata.moc"
