/*
 * Builds source and target paths and asks through the injected question before moving a file with
 * FileOps: shelve moves it into the store folder under the same name, and rename moves it within
 * its folder to nytNavn plus ".txt".
 */
#include "shelving.h"

#include "fileops.h"

#include <QDir>

QString stiTil(const QString& folder, const QString& fil) {
    return folder + QLatin1Char('/') + fil;
}

QString filSti(const QString& folder, const QString& navn) {
    return stiTil(folder, navn + QStringLiteral(".txt"));
}

bool Shelving::shelve(const QString& folder, const QString& store, const QString& fil) const {
    return askAndMove(stiTil(folder, fil), QStringLiteral("Flyttes til:"), stiTil(store, fil));
}

bool Shelving::rename(const QString& folder, const QString& fil, const QString& nytNavn) const {
    // Checked before the question, so a refused name throws without anything shown.
    FileOps::requirePlainName(nytNavn);
    return askAndMove(stiTil(folder, fil), QStringLiteral("Omdøbes til:"), filSti(folder, nytNavn));
}

bool Shelving::askAndMove(const QString& source, const QString& verb, const QString& target) const {
    const QStringList question{QStringLiteral("Skal filen:"), QDir::toNativeSeparators(source),
                               verb, QDir::toNativeSeparators(target), QStringLiteral("?")};
    // "Nej" leaves the file where it is; the move runs only after "Ja".
    if (!m_ask(question))
        return false;
    FileOps::moveFile(source, target);
    return true;
}
