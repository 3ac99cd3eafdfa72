/*
 * Checks the topic-type rules for inserting and saving against the current entry count alone.
 */
#include "emneliste.h"

#include "linjeregler.h"

bool EmneListe::kanIndsaetteKategori(const QString& kategori) const {
    if (Linjeregler::renset(kategori).isEmpty())
        return false;
    return (m_emneType == 0 && count() == 0) || (m_emneType == 1 && count() % 2 == 0);
}

bool EmneListe::kanIndsaetteOrd(const QString& ord) const {
    if (Linjeregler::renset(ord).isEmpty())
        return false;
    // Type 1 with three entries expects a word, since 3 % 2 is 1.
    return (m_emneType == 0 && count() >= 1) || (m_emneType == 1 && count() % 2 == 1);
}

bool EmneListe::kanGemme() const {
    return (m_emneType == 0 && count() >= 8) || (m_emneType == 1 && count() % 2 == 0);
}
