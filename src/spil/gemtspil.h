#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The saved game: which files a game plays and how far it has come. The words and
// the names stay in their own files.
struct GemtSpil {
    QString deltagerfil;    // line 1: full path of the participant file
    QString emnefil;        // line 2: full path of the topic file
    int emneType = 0;       // line 3
    int antalOrdFundet = 0; // line 4: words drawn so far
    int Tur = 0;            // line 5: the player who had the last turn
    int pointSats = 0;      // line 6
    QString kategori;       // line 7: the category shown at the start of the game
    QList<int> point;       // line 8: their number; then one line a player

    QStringList linjer() const;

    // Reads the lines into spil. The whole file is checked first: on an error spil is
    // untouched and the Danish message is returned; empty when the file is sound.
    static QString fraLinjer(const QStringList& linjer, GemtSpil& spil);
};
