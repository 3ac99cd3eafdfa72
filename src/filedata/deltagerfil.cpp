/*
 * Locates participant files and reads them for play. laes checks that the file exists and is not
 * too large before reading, then trims each line, drops blank ones and refuses control characters,
 * so linjer changes only when the whole file passes. deltagere, forMangeBesked and kortNavn then
 * apply the player count and name length limits to those lines.
 */
#include "deltagerfil.h"

#include "datafolders.h"
#include "fileops.h"
#include "linjeregler.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>

QString Deltagerfil::sti(const DataFolders& folders, const QString& fil) {
    // A name refused by the plain-name rules gives an empty path.
    if (!FileOps::plainNameError(fil).isEmpty())
        return QString();
    return QDir(folders.deltagerDir).filePath(fil);
}

QString Deltagerfil::ingenDeltagere() {
    return QStringLiteral("Der blev ikke indført deltagere.");
}

QString Deltagerfil::laes(const QString& sti, QStringList& linjer) {
    if (!FileOps::fileExists(sti))
        return ingenDeltagere();
    // The size is checked before TextFile::read, so an oversized file is never loaded.
    if (QString stor = Linjeregler::forStor(sti, maksBytes, QStringLiteral("deltagerfil"));
        !stor.isEmpty())
        return stor;
    const QStringList l = TextFile::read(sti);
    QStringList navne;
    for (int i = 1; i <= int(l.size()); ++i) {
        const QString navn = Linjeregler::renset(l.at(i - 1));
        if (navn.isEmpty())
            continue;
        // false: a name is no board word, so only control characters are refused, not surrogates.
        if (const QString tegn = Linjeregler::tegnFejl(navn, false); !tegn.isEmpty())
            return QStringLiteral("Linje %1 i deltagerfilen %2 indeholder %3.")
                .arg(i)
                .arg(QFileInfo(sti).completeBaseName(), tegn);
        navne.append(navn);
    }
    // Assigned only here, after every line has passed.
    linjer = navne;
    return {};
}

QStringList Deltagerfil::deltagere(const QStringList& linjer) {
    return linjer.mid(0, maksDeltagere);
}

QString Deltagerfil::forMangeBesked(const QStringList& linjer) {
    // Exactly maksDeltagere names still give no message.
    if (linjer.size() <= maksDeltagere)
        return QString();
    return QStringLiteral("Kun de første ti deltagere kan være med.");
}

QString Deltagerfil::kortNavn(const QString& navn) {
    return navn.left(maksNavnLaengde);
}
