#pragma once

#include "datafolders.h"
#include "options.h"
#include "spilomgivelse.h"
#include "tavlebillede.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class Fortryd;
class Panelvisning;
class RandomSource;
class TavlixSpil;

// The owner of one running game: the data folders, the game master's options, the
// wheel's clock, the random source, the game (TavlixSpil) and the steps "Fortryd"
// and "Gentag" move through. Each game master's command is a slot, and so is a tick
// of the wheel's clock; each runs at the command boundary (an error the command does
// not handle ends it and becomes fejl), then tilstandAendret gives the windows the
// picture the game shows now.
class Spilstyring : public QObject, public Spilomgivelse {
    Q_OBJECT
public:
    // Builds the folder paths under root and creates missing folders; throws
    // TavlixError when a folder cannot be made.
    Spilstyring(const QString& root, RandomSource& random);
    ~Spilstyring() override;

    // True when the root did not exist before, or its first filling was cut short: a
    // first start.
    bool nyRod() const { return m_nyRod; }
    // Reads the options file; throws TavlixError when it cannot be read.
    void hentOptions();

    // Starts the game with the control panel that holds the guess box and the file
    // dialogs; once, before spil().
    void startSpil(Panelvisning& panel);

    const DataFolders& folders() const { return m_folders; }
    TavlixOptions& options() { return m_options; }
    // True when the options came from the file, false on a first start.
    bool optionsLaest() const { return m_optionsLaest; }
    TavlixSpil& spil() { return *m_spil; }
    const TavlixSpil& spil() const { return *m_spil; }

    // Writes the options with the windows' places and the participant file in play
    // (while it exists); throws TavlixError when the file cannot be written.
    void gemOptions(QPoint tavle, QPoint panel);

    // Gives every notice of the state now, also what has not changed: for windows
    // connected after the game started.
    void meldTilstand();

    // The wheel's 100 ms clock; it runs while the wheel spins.
    const QTimer& hjulUr() const { return m_hjulUr; }

    // Spilomgivelse
    void playEvent(int n) override;

public slots:
    // Commands "Fortryd" can take back.
    void nytOrd();
    void opgivOrdet();
    void opgivAtGaette();
    // The guess in the control panel's guess box.
    void gaetBegrebet();
    // Keyboard field FeltNr (0..29) played.
    void spilBogstav(int FeltNr);
    // The game master's correction: player spiller (1..) gets point points.
    void retPoint(int spiller, int point);
    // Commands that begin a game anew.
    void startTavlix();
    void vaelgEmnefil();
    void vaelgDeltagere();
    void hentTavlix();
    // The other commands.
    void gemTavlix();
    void fortryd();
    void gentag();
    void skiftGemHentDeltagere();
    void makeLykkehjulet();
    void nulstilHjul();
    // The control panel's first showing, and the topic asked for after it.
    void FormShow();
    void emneVedStart();
    // One tick of the wheel's clock.
    void tik();

signals:
    void tilstandAendret(const Tavlebillede& billede);
    // The Danish text of an error that ended a command.
    void fejl(const QString& tekst);
    // Sound event n, 1..6.
    void lyd(int n);
    void kanFortrydeAendret(bool kan);
    void kanGentageAendret(bool kan);

private:
    // Runs kommando at the command boundary and gives the notices of the state it leaves.
    void koer(const std::function<void()>& kommando);
    void fortrydbar(const std::function<void()>& kommando);
    void nulstiller(const std::function<void()>& kommando);
    void meld(bool alt);
    void visNu();
    class Modalvisning;

    DataFolders m_folders;
    TavlixOptions m_options;
    bool m_optionsLaest = false;
    bool m_nyRod = false;
    RandomSource& m_random;
    QTimer m_hjulUr;
    Panelvisning* m_panel = nullptr;
    std::unique_ptr<Panelvisning> m_modalvisning;
    std::unique_ptr<TavlixSpil> m_spil;
    std::unique_ptr<Fortryd> m_fortryd;
    // What the last notices said.
    bool m_kanFortryde = false;
    bool m_kanGentage = false;
};
