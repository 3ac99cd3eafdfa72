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
    // Far above any real topic; a larger file is refused before it is read.
    static constexpr qint64 maksBytes = 1024 * 1024;

    // The folder of the type's topic files.
    static QString mappe(const DataFolders& folders, int emneType);
    // Full path of the topic file fil, named as its folder lists it ("Dyr.txt"); empty
    // when fil is no plain file name.
    static QString sti(const DataFolders& folders, int emneType, const QString& fil);

    // Reads the topic file at sti for play into linjer, each without trailing spaces
    // and tabs. Returns the Danish message when it is missing, too large or cannot be
    // played (fejl), leaving linjer untouched; empty when read. Throws TavlixError when
    // it cannot be read.
    static QString laes(const QString& sti, int emneType, QStringList& linjer);

    static int antalOrd(const QStringList& linjer, int emneType);
    // Word a (from 1) as it stands in the file, and the line it stands on (from 1).
    static int ordLinje(int emneType, int a);
    static QString ord(const QStringList& linjer, int emneType, int a);

    // Empty when the lines can be played; otherwise a message naming the topic navn
    // (an empty file, no words, a word too long for the board, a character no guess
    // can type or the board cannot show).
    static QString fejl(const QStringList& linjer, int emneType, const QString& navn);
};
