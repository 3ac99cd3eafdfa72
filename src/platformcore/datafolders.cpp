/*
 * Builds the data tree's paths from one root and creates its folders. under only joins strings.
 * create hands each path, root first, to FileOps::createFolder, which skips a folder that already
 * exists and throws when one cannot be made.
 */
#include "datafolders.h"

#include "fileops.h"

#include <QDir>

QString DataFolders::defaultRoot() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Tavlixmappe");
#else
    return QDir::homePath() + QStringLiteral("/Tavlixmappe");
#endif
}

DataFolders DataFolders::under(const QString& root) {
    DataFolders d;
    // cleanPath drops trailing and doubled separators, so a root of "/x/" gives "/x" and each sub
    // path gets exactly one '/'.
    d.programDir = QDir::cleanPath(root);
    const auto sub = [&](const char* name) { return d.programDir + u'/' + QLatin1String(name); };
    d.deltagerDir = sub("Deltagere");
    d.emneDir1 = sub("Emner1");
    d.emneDir2 = sub("Emner2");
    d.tavlixsDir = sub("Tavlixe");
    d.optDir = sub("Options");
    d.lagerDir1 = sub("Emnelager1");
    d.lagerDir2 = sub("Emnelager2");
    d.lagerDir = sub("Deltagerlager");
    d.LydDir = sub("Lydfiler");
    d.optFilnavn = d.optDir + QStringLiteral("/Options.txt");
    return d;
}

void DataFolders::create() const {
    for (const QString* dir : {&programDir, &deltagerDir, &emneDir1, &emneDir2, &tavlixsDir,
                               &optDir, &lagerDir1, &lagerDir2, &lagerDir, &LydDir})
        FileOps::createFolder(*dir);
}
