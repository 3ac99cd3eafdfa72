#pragma once

#include <QString>
#include <QStringList>

struct DataFolders;

// Topic files. Type 0 ("Med fast kategori"): line 1 the category, then one word a
// line. Type 1 ("Med flere kategorier"): category and word in pairs of lines. Any
// type other than 0 reads as type 1.
class Emnefil {
public:
    // The board has one field a character.
    static constexpr int maksOrdLaengde = 30;

    // The folder of the type's topic files.
    static QString mappe(const DataFolders& folders, int emneType);
    // Full path of the topic named navn; empty when navn is no plain file name.
    static QString sti(const DataFolders& folders, int emneType, const QString& navn);

    static int antalOrd(const QStringList& linjer, int emneType);
    // Word a (from 1) as it stands in the file, and the line it stands on (from 1).
    static int ordLinje(int emneType, int a);
    static QString ord(const QStringList& linjer, int emneType, int a);

    // Empty when the lines can be played; otherwise a message naming the topic navn
    // (an empty file, no words, a word too long for the board).
    static QString fejl(const QStringList& linjer, int emneType, const QString& navn);
};
