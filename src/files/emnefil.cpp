/*
 * Builds topic paths from a display name and checks a topic's lines for emptiness, word count and
 * word length only. Words are reached through ordLinje, which maps a word number to its line
 * according to the type.
 */
#include "emnefil.h"

#include "datafolders.h"
#include "fileops.h"

#include <QDir>

QString Emnefil::mappe(const DataFolders& folders, int emneType) {
    return emneType == 0 ? folders.emneDir1 : folders.emneDir2;
}

QString Emnefil::sti(const DataFolders& folders, int emneType, const QString& navn) {
    // The name comes from a list of the folder, but never let it point outside.
    if (!FileOps::plainNameError(navn).isEmpty())
        return QString();
    // navn is the name without ".txt".
    return QDir(mappe(folders, emneType)).filePath(navn + QStringLiteral(".txt"));
}

int Emnefil::antalOrd(const QStringList& linjer, int emneType) {
    if (emneType == 0)
        return qMax(0, int(linjer.size()) - 1);
    // An odd last line is dropped: 5 lines give 2 words.
    return int(linjer.size()) / 2;
}

int Emnefil::ordLinje(int emneType, int a) {
    return emneType == 0 ? a + 1 : 2 * a;
}

QString Emnefil::ord(const QStringList& linjer, int emneType, int a) {
    return linjer.value(ordLinje(emneType, a) - 1);
}

QString Emnefil::fejl(const QStringList& linjer, int emneType, const QString& navn) {
    if (linjer.isEmpty())
        return QStringLiteral("Emnefilen %1 er tom.").arg(navn);
    const int antal = antalOrd(linjer, emneType);
    if (antal == 0)
        return QStringLiteral("Emnefilen %1 har ingen ord.").arg(navn);
    // Only word lines are measured; category lines may be longer.
    for (int a = 1; a <= antal; ++a) {
        if (ord(linjer, emneType, a).size() > maksOrdLaengde)
            return QStringLiteral("Linje %1 i emnefilen %2 har mere end %3 tegn.")
                .arg(ordLinje(emneType, a))
                .arg(navn)
                .arg(maksOrdLaengde);
    }
    return QString();
}
