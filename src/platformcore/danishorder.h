#pragma once

#include <QString>
#include <QStringList>

// Danish name order for file lists: Æ, Ø and Å after Z, case ignored, and a
// stable order for names that differ only in case.
namespace DanishOrder {

// Sorts with the system collator when it knows Danish, otherwise with compareSimple.
void sort(QStringList& names);

// The built-in order used without a Danish collator: letters compared case-blind,
// Æ (and Ä), Ø (and Ö), Å follow Z; ties are broken by the exact text.
int compareSimple(const QString& a, const QString& b);

} // namespace DanishOrder
