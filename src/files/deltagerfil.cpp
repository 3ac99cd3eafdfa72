/*
 * Builds participant file paths from a display name and applies the player count and name length
 * limits to a file's lines.
 */
#include "deltagerfil.h"

#include "datafolders.h"
#include "fileops.h"

#include <QDir>

QString Deltagerfil::sti(const DataFolders& folders, const QString& navn) {
    if (!FileOps::plainNameError(navn).isEmpty())
        return QString();
    // The extension is added here, so navn is the name without ".txt".
    return QDir(folders.deltagerDir).filePath(navn + QStringLiteral(".txt"));
}

QStringList Deltagerfil::deltagere(const QStringList& linjer) {
    // mid returns all lines when there are fewer than the limit.
    return linjer.mid(0, maksDeltagere);
}

QString Deltagerfil::forMangeBesked(const QStringList& linjer) {
    if (linjer.size() <= maksDeltagere)
        return QString();
    return QStringLiteral("Kun de første ti deltagere kan være med.");
}

QString Deltagerfil::kortNavn(const QString& navn) {
    return navn.left(maksNavnLaengde);
}
