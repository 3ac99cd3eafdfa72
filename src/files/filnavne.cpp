/*
 * Appends to the list the folder's .txt files, each with ".txt" cut off.
 */
#include "filnavne.h"

#include "fileops.h"

void hentFilnavne(const QString& folder, QStringList& list) {
    const QString ext = QStringLiteral(".txt");
    for (const QString& name : FileOps::listFiles(folder, ext))
        list.append(name.left(name.size() - ext.size()));
}
