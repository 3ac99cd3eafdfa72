#include "emnefil.h"

#include "datafolders.h"
#include "fileops.h"
#include "linjeregler.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>

QString Emnefil::mappe(const DataFolders& folders, int emneType) {
    // Any type other than 0 uses the second folder.
    return emneType == 0 ? folders.emneDir1 : folders.emneDir2;
}

QString Emnefil::sti(const DataFolders& folders, int emneType, const QString& fil) {
    // The name comes from a list of the folder, but never let it point outside.
    if (!FileOps::plainNameError(fil).isEmpty())
        return QString();
    return QDir(mappe(folders, emneType)).filePath(fil);
}

QString Emnefil::laes(const QString& sti, int emneType, QStringList& linjer) {
    if (!FileOps::fileExists(sti))
        return QStringLiteral("Der blev ikke indført emner.");
    if (QString stor = Linjeregler::forStor(sti, maksBytes, QStringLiteral("emnefil"));
        !stor.isEmpty())
        return stor;
    QStringList l = TextFile::read(sti);
    // Blank lines are kept, since line positions decide which lines are words.
    for (QString& linje : l)
        linje = Linjeregler::renset(linje);
    if (QString f = fejl(l, emneType, QFileInfo(sti).completeBaseName()); !f.isEmpty())
        return f;
    linjer = std::move(l);
    return {};
}

int Emnefil::antalOrd(const QStringList& linjer, int emneType) {
    // Type 0 counts every line after the category, and an empty list gives 0, not -1.
    if (emneType == 0)
        return qMax(0, int(linjer.size()) - 1);
    // Type 1 leaves out an odd last line, a category without its word: 5 lines give 2 words.
    return int(linjer.size()) / 2;
}

int Emnefil::ordLinje(int emneType, int a) {
    return emneType == 0 ? a + 1 : 2 * a;
}

QString Emnefil::ord(const QStringList& linjer, int emneType, int a) {
    // value gives an empty string for a line past the end.
    return linjer.value(ordLinje(emneType, a) - 1);
}

QString Emnefil::fejl(const QStringList& linjer, int emneType, const QString& navn) {
    if (linjer.isEmpty())
        return QStringLiteral("Emnefilen %1 er tom.").arg(navn);
    const int antal = antalOrd(linjer, emneType);
    if (antal == 0)
        return QStringLiteral("Emnefilen %1 har ingen ord.").arg(navn);
    for (int i = 1; i <= int(linjer.size()); ++i) {
        const bool erOrd = emneType == 0 ? i > 1 : i % 2 == 0;
        const QString& linje = linjer.at(i - 1);
        if (const QString tegn = Linjeregler::tegnFejl(linje, erOrd); !tegn.isEmpty())
            return QStringLiteral("Linje %1 i emnefilen %2 indeholder %3.").arg(i).arg(navn, tegn);
        // The length counts UTF-16 units, which matches one board field each because surrogates
        // were refused just above.
        if (erOrd && linje.size() > maksOrdLaengde)
            return QStringLiteral("Linje %1 i emnefilen %2 har mere end %3 tegn.")
                .arg(i)
                .arg(navn)
                .arg(maksOrdLaengde);
    }
    return QString();
}
