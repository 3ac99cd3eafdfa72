#pragma once

#include <QString>
#include <QStringList>

// What the board (`Tmainform`) shows of the game. Field numbers are visible
// positions from 0.
class Tavlevisning {
public:
    virtual ~Tavlevisning() = default;

    // The word board `display`: antal fields in one row, centred by the board.
    virtual void setAntalFelter(int antal) = 0;
    // Text of word board field felt, 0..29: the board keeps 30 texts and shows the
    // first AntalFelter of them.
    virtual void setDisplayTekst(int felt, const QString& tekst) = 0;

    // Letter boards; an empty text marks a played letter.
    // Field felt 0..19 of `konsonanter`.
    virtual void setKonsonantTekst(int felt, const QString& tekst) = 0;
    // Field felt 0..8 of `vokaler`.
    virtual void setVokalTekst(int felt, const QString& tekst) = 0;

    // The points wheel `pointliste`.
    // All entries of the wheel in wheel order; positions past the last stay empty.
    virtual void setPointliste(const QStringList& tekster) = 0;
    // The first visible entry, shown in the top field as the active (highlighted) one;
    // the engine never passes more than its last start.
    virtual void setStartNr(int startNr) = 0;

    // `turEdit`: the name of the player whose turn it is.
    virtual void setTurEdit(const QString& tekst) = 0;
    // `kategoriEdit`: the category, or the end-of-game text.
    virtual void setKategoriEdit(const QString& tekst) = 0;
    // `infoMemo`: the choices open to the player, one a line (empty list empties it).
    virtual void setInfoMemo(const QStringList& linjer) = 0;
    // `bogstavLabel`: the letter chosen last.
    virtual void setBogstavLabel(const QString& tekst) = 0;
    // `pointLabel`: "Point: " and the points rate.
    virtual void setPointLabel(const QString& tekst) = 0;
    // `informationLabel`: the wheel's outcome message.
    virtual void setInformationLabel(const QString& tekst) = 0;
    // Empties every text of the scoreboard `deltagerSkema`.
    virtual void tomDeltagerSkema() = 0;
    // Text of scoreboard field felt (row by row: 2k name and 2k + 1 points of player k).
    virtual void setSkemaTekst(int felt, const QString& tekst) = 0;
};
