/*
 * Finds and loads the program's plugin modules. The folder depends on whether the running
 * executable lies inside the build tree, and a failed load yields a Danish message naming the
 * file.
 */
#include "modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace Modul {

QString sti(const QString& navn) {
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString trae = QFileInfo(QStringLiteral(TAVLIX_BUILD_TREE)).canonicalFilePath();
    // The added slash stops a sibling folder whose name only starts with the tree's from matching.
    // A tree that does not exist has an empty canonical path and never matches.
    const bool iTraeet = !trae.isEmpty() && (program + u'/').startsWith(trae + u'/');
    return (iTraeet ? QStringLiteral(TAVLIX_MODUL_BUILD) : QStringLiteral(TAVLIX_MODUL_INSTALL)) +
           u'/' + navn;
}

QObject* indlaes(const QString& sti, QString& fejl) {
    QPluginLoader loader(sti);
    QObject* modul = loader.instance();
    if (!modul)
        fejl = QStringLiteral("Modulet \"%1\" kunne ikke indlæses.").arg(QFileInfo(sti).fileName());
    return modul;
}

} // namespace Modul
