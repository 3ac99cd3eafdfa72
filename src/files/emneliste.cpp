/*
 * Checks, from the topic type and the number of entries so far, whether a category, a word or
 * saving may come next. Empty text is always refused.
 */
#include "emneliste.h"

bool EmneListe::kanIndsaetteKategori(const QString& kategori) const {
    if (kategori.isEmpty())
        return false;
    // Type 1 alternates category and word, so a category fits only at an even count (0, 2, 4).
    return (m_emneType == 0 && count() == 0) || (m_emneType == 1 && count() % 2 == 0);
}

bool EmneListe::kanIndsaetteOrd(const QString& ord) const {
    if (ord.isEmpty())
        return false;
    return (m_emneType == 0 && count() >= 1) || (m_emneType == 1 && count() % 2 == 1);
}

bool EmneListe::kanGemme() const {
    return (m_emneType == 0 && count() >= 8) || (m_emneType == 1 && count() % 2 == 0);
}
