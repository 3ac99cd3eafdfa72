/*
 * Finds and loads the program's plugin modules.
 */
#include "modul.h"

#include "shippeddata.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace Modul {

QString sti(const QString& navn) {
    // Build-time paths pick the build tree's module folder or the installed one.
    return ShippedData::place(QCoreApplication::applicationDirPath(),
                              QStringLiteral(TAVLIX_MODUL_IN_BUILD),
                              QStringLiteral(TAVLIX_MODUL_INSTALLED)) +
           u'/' + navn;
}

QObject* indlaes(const QString& sti, QString& fejl) {
    // The loader is destroyed at return without unload(), so the plugin stays loaded.
    QPluginLoader loader(sti);
    QObject* modul = loader.instance();
    if (!modul)
        fejl = QStringLiteral("Modulet \"%1\" kunne ikke indlæses.").arg(QFileInfo(sti).fileName());
    return modul;
}

} // namespace Modul
