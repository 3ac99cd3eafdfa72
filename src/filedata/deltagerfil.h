#pragma once

#include "tavlixregler.h"

#include <QString>
#include <QStringList>

struct DataFolders;

// Participant files: one player name a line, in the order of play.
class Deltagerfil {
public:
    static constexpr int maksDeltagere = Regler::maksSpillere;
    // Names in the wheel's messages are short strings.
    static constexpr int maksNavnLaengde = 255;
    // Far above any real list of names; a larger file is refused before it is read.
    static constexpr qint64 maksBytes = 64 * 1024;

    // The message for a game without players: "Der blev ikke indført deltagere."
    static QString ingenDeltagere();
    // Full path of the participant file fil, named as its folder lists it ("Hold.txt");
    // empty when fil is no plain file name.
    static QString sti(const DataFolders& folders, const QString& fil);
    // Reads the names of the participant file at sti into linjer: blank lines are left
    // out and trailing spaces and tabs cut off. Returns the Danish message when it is
    // missing, too large or holds a control character, leaving linjer untouched; empty
    // when read. Throws TavlixError when it cannot be read.
    static QString laes(const QString& sti, QStringList& linjer);
    // The players of the file's lines: the first ten.
    static QStringList deltagere(const QStringList& linjer);
    // The message for a file with more names than can play; empty when all can.
    static QString forMangeBesked(const QStringList& linjer);
    // A player's name cut to the short length.
    static QString kortNavn(const QString& navn);
};
