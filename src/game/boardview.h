#pragma once

#include <QString>
#include <QStringList>

// The engine's only way to the two game windows: it writes what the board and the
// control panel show, starts and stops the wheel's clock and opens the two file
// dialogs. The windows implement it and keep no game state of their own; every rule
// stays in the engine. Field numbers are visible positions from 0.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Word board `display`.
    // Gives the word board antal fields in one row (its entries, columns and fields).
    virtual void setAntalFelter(int antal) = 0;
    // The word board's width in pixels at this moment; the engine centres the row with it.
    virtual int displayBredde() const = 0;
    // Left and right margin of the word board's field area (GrundRamme.AfstandLodret).
    virtual void setDisplayMargen(int margen) = 0;
    // Text of word board field felt, 0..29: the board keeps 30 texts and shows the
    // first AntalFelter of them.
    virtual void setDisplayTekst(int felt, const QString& tekst) = 0;

    // Letter boards and the control panel's keyboard; an empty text marks a played letter.
    // Field felt 0..19 of `konsonanter`.
    virtual void setKonsonantTekst(int felt, const QString& tekst) = 0;
    // Field felt 0..8 of `vokaler`.
    virtual void setVokalTekst(int felt, const QString& tekst) = 0;
    // Field felt 0..29 of the keyboard `ordDisplay`.
    virtual void setOrdDisplayTekst(int felt, const QString& tekst) = 0;

    // The points wheel `pointliste` (40 positions, 8 visible fields).
    // All entries of the wheel in wheel order; positions past the last stay empty.
    virtual void setPointliste(const QStringList& tekster) = 0;
    // The first visible entry; the engine never passes more than 32.
    virtual void setStartNr(int startNr) = 0;
    // Marks the top field as the active (highlighted) field.
    virtual void aktiverTopFelt() = 0;

    // Texts of the board.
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

    // The control panel.
    // Text of the guess box `HeleBegrebetEdit`.
    virtual void setHeleBegrebetEdit(const QString& tekst) = 0;
    // Puts the keyboard focus in the guess box.
    virtual void fokusHeleBegrebetEdit() = 0;
    // Enabled state of "Nyt ord" (`nytOrdKnap`).
    virtual void setNytOrdKnapEnabled(bool enabled) = 0;
    // Enabled state of "Opgiv at gætte" (`opgivGetKnap`).
    virtual void setOpgivGetKnapEnabled(bool enabled) = 0;
    // The control panel's status bar `infoBar`.
    virtual void setInfoBar(const QString& tekst) = 0;
    // Every information message of the game (a box with an OK button; Messages::info).
    virtual void visInformation(const QString& tekst) = 0;

    // Sound event n, 1..6.
    virtual void playEvent(int n) = 0;
    // Runs or stops the wheel's 100 ms clock; each tick calls TavlixSpil::TimerTimer.
    virtual void setTimerEnabled(bool enabled) = 0;

    // The two file dialogs, shown modally; true when closed with OK.
    // The topic editor, its list filled for its selected type: on OK, emneType is the
    // selected type (0 or 1) and fil the chosen topic's file name in its folder
    // ("Dyr.txt"). The engine's own topic type changes only when a topic is loaded.
    virtual bool vaelgEmnefilDialog(int& emneType, QString& fil) = 0;
    // The participant editor, its list filled: on OK, fil is the chosen file's name in
    // its folder.
    virtual bool vaelgDeltagerfilDialog(QString& fil) = 0;
};
