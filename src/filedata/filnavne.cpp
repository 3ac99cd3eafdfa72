/*
 * Lists a folder's .txt files as pairs of display name and own file name, and maps a display name
 * back to the file it came from.
 */
#include "filnavne.h"

#include "fileops.h"

#include <QFileInfo>

namespace {
const QString ext = QStringLiteral(".txt");
}

void hentFilnavne(const QString& folder, QList<Filnavn>& list) {
    for (const QString& fil : FileOps::listFiles(folder, ext)) {
        // The extension's length is cut off whatever its case, so "Dyr.TXT" shows as "Dyr".
        if (FileOps::plainNameError(fil).isEmpty())
            list.append({fil.left(fil.size() - ext.size()), fil});
    }
}

QString filnavnFor(const QString& folder, const QString& navn) {
    const QString egen = navn + ext;
    // A file spelt exactly as navn + ".txt" wins; otherwise the listing is searched, which finds
    // "Dyr.TXT" for "Dyr".
    if (QFileInfo(folder + QLatin1Char('/') + egen).isFile())
        return egen;
    QList<Filnavn> filer;
    hentFilnavne(folder, filer);
    for (const Filnavn& f : filer) {
        if (f.navn == navn)
            return f.fil;
    }
    return egen;
}
