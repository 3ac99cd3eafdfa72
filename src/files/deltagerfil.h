#pragma once

#include <QString>
#include <QStringList>

struct DataFolders;

// Participant files: one player name a line, in the order of play.
class Deltagerfil {
public:
    // The scoreboard has rows for ten players.
    static constexpr int maksDeltagere = 10;
    // Names in the wheel's messages are short strings.
    static constexpr int maksNavnLaengde = 255;

    // Full path of the participant file named navn; empty when navn is no plain file name.
    static QString sti(const DataFolders& folders, const QString& navn);
    // The players of the file's lines: the first ten.
    static QStringList deltagere(const QStringList& linjer);
    // The message for a file with more names than can play; empty when all can.
    static QString forMangeBesked(const QStringList& linjer);
    // A player's name cut to the short length.
    static QString kortNavn(const QString& navn);
};
