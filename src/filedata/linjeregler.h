#pragma once

#include <QString>
#include <QStringList>

// What a name, category or word of a topic or participant file may hold, and how
// large such a file may be.
namespace Linjeregler {

// The line without the spaces and tabs at its end, which no one sees or types.
QString renset(const QString& linje);

// Why text cannot be played, as the end of a Danish sentence ("et styretegn"): no
// typed guess holds a control character, and a word has one board field for each
// UTF-16 unit, so a character beyond them would split in two. Empty when it can.
QString tegnFejl(const QString& tekst, bool ord);

// The lines of a pasted text, each cleaned as renset, empty ones left out.
QStringList linjerAf(const QString& tekst);

// The Danish message for a file at sti larger than maks bytes (slags names the kind of
// file, "emnefil"); empty when it is not larger.
QString forStor(const QString& sti, qint64 maks, const QString& slags);

} // namespace Linjeregler
