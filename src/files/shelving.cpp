/*
 * Moves or renames a named .txt file only after the user says yes to a question built from both
 * native paths. A No leaves the file in place and returns false.
 */
#include "shelving.h"

#include "fileops.h"

#include <QDir>

// Joins with a forward slash and adds the extension, e.g. ("Emner", "Dyr") gives "Emner/Dyr.txt".
QString filSti(const QString& folder, const QString& navn) {
    return folder + QLatin1Char('/') + navn + QStringLiteral(".txt");
}

bool Shelving::shelve(const QString& folder, const QString& store, const QString& navn) const {
    return askAndMove(filSti(folder, navn), QStringLiteral("Flyttes til:"), filSti(store, navn));
}

bool Shelving::rename(const QString& folder, const QString& navn, const QString& nytNavn) const {
    // The new name is checked before any question is asked.
    FileOps::requirePlainName(nytNavn);
    return askAndMove(filSti(folder, navn), QStringLiteral("Omdøbes til:"),
                      filSti(folder, nytNavn));
}

bool Shelving::askAndMove(const QString& source, const QString& verb, const QString& target) const {
    const QStringList question{QStringLiteral("Skal filen:"), QDir::toNativeSeparators(source),
                               verb, QDir::toNativeSeparators(target), QStringLiteral("?")};
    // m_ask gives false for No, and then nothing is moved.
    if (!m_ask(question))
        return false;
    FileOps::moveFile(source, target);
    return true;
}
