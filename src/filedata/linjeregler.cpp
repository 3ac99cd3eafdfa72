/*
 * Line rules shared by topic and participant files: trimming, the character check, splitting
 * pasted text into lines and the size limit message.
 */
#include "linjeregler.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Linjeregler {

QString renset(const QString& linje) {
    qsizetype n = linje.size();
    // Only trailing spaces and tabs are cut; leading blanks and other trailing characters stay.
    while (n > 0 && (linje.at(n - 1) == u' ' || linje.at(n - 1) == u'\t'))
        --n;
    return linje.left(n);
}

QString tegnFejl(const QString& tekst, bool ord) {
    for (const QChar c : tekst) {
        // Tab is a control character too, so a tab inside a line is refused, while trailing tabs
        // were already cut by renset.
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("et styretegn");
        if (ord && c.isSurrogate())
            return QStringLiteral("et tegn, som tavlen ikke kan vise");
    }
    return {};
}

QStringList linjerAf(const QString& tekst) {
    QStringList linjer;
    // A CR LF leaves an empty piece between its two breaks, which is left out.
    for (const QString& linje : tekst.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const QString r = renset(linje);
        if (!r.isEmpty())
            linjer.append(r);
    }
    return linjer;
}

QString forStor(const QString& sti, qint64 maks, const QString& slags) {
    const qint64 stoerrelse = QFileInfo(sti).size();
    if (stoerrelse <= maks)
        return {};
    // Rounds up, so a file one byte over 64 KB shows as 65 KB and never appears equal to the
    // limit.
    const auto kb = [](qint64 b) { return QString::number((b + 1023) / 1024); };
    // The kind is capitalised to start the sentence: "emnefil" gives "Emnefilen".
    return QStringLiteral("%1en %2 fylder %3 KB. En %4 må højst fylde %5 KB.")
        .arg(slags.left(1).toUpper() + slags.mid(1), QFileInfo(sti).completeBaseName(),
             kb(stoerrelse), slags, kb(maks));
}

} // namespace Linjeregler
