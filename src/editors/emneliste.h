#pragma once

#include "entrylist.h"

// The entries of a topic file being written, with the entry rules of its topic type:
// type 0 is a category followed by words, type 1 category-word pairs. Any other type
// allows neither entering nor writing.
class EmneListe : public EntryList {
public:
    int emneType() const { return m_emneType; }
    void setEmneType(int emneType) { m_emneType = emneType; }

    // True when entry i is a word, false for a category.
    bool erOrd(int i) const { return m_emneType == 0 ? i > 0 : i % 2 == 1; }
    // A text of spaces and tabs alone is no entry.
    bool kanIndsaetteKategori(const QString& kategori) const;
    bool kanIndsaetteOrd(const QString& ord) const;
    // A type-0 file needs its category and seven words; a type-1 file whole pairs.
    bool kanGemme() const;

private:
    int m_emneType = 0;
};
