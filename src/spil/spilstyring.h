#pragma once

#include "datafolders.h"
#include "options.h"
#include "spilomgivelse.h"

#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class Fortryd;
class Panelvisning;
class RandomSource;
class Tavlevisning;
class TavlixSpil;

// The owner of one running game: the data folders, the game master's options, the
// wheel's clock, the random source, the game (TavlixSpil), which shows itself on
// the board and the control panel, and the steps "Fortryd" can take back. Every
// user command of the game runs through kor(), which stops an error the command
// does not handle and then lets the control panel follow the new state.
class Spilstyring : public Spilomgivelse {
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

    // Starts the game on the two windows that show it; once, before spil().
    void startSpil(Tavlevisning& tavle, Panelvisning& panel);

    const DataFolders& folders() const { return m_folders; }
    TavlixOptions& options() { return m_options; }
    // True when the options came from the file, false on a first start.
    bool optionsLaest() const { return m_optionsLaest; }
    TavlixSpil& spil() { return *m_spil; }
    const TavlixSpil& spil() const { return *m_spil; }
    Fortryd& fortryd() { return *m_fortryd; }

    // Writes the options with the windows' places and the participant file in play
    // (while it exists); throws TavlixError when the file cannot be written.
    void gemOptions(QPoint tavle, QPoint panel);

    // Runs one user command at the command boundary: an error the command does not
    // handle ends it and goes to visFejl. Then efterKommando follows the state. False
    // when the command ended in an error.
    bool kor(const std::function<void()>& kommando);
    bool kor(void (TavlixSpil::*kommando)());
    // The same for a command "Fortryd" can take back (gaet: the guess box's text
    // now, shown again when it is taken back), and for one that begins the game
    // anew, after which nothing before it can be taken back.
    bool korFortrydbar(const std::function<void()>& kommando, const QString& gaet);
    bool korNulstiller(const std::function<void()>& kommando);

    // The wheel's 100 ms clock, and one tick of it.
    const QTimer& hjulUr() const { return m_hjulUr; }
    void tik();

    // Shows the text of an error that ended a command.
    std::function<void(const QString&)> visFejl;
    // Called after every command and when the wheel stops.
    std::function<void()> efterKommando;
    // Plays sound event n, 1..6; silent while unset.
    std::function<void(int n)> lydEvent;

    // Spilomgivelse
    void playEvent(int n) override;
    void setTimerEnabled(bool enabled) override;

private:
    void tilstandAendret();

    DataFolders m_folders;
    TavlixOptions m_options;
    bool m_optionsLaest = false;
    bool m_nyRod = false;
    RandomSource& m_random;
    QTimer m_hjulUr;
    std::unique_ptr<TavlixSpil> m_spil;
    std::unique_ptr<Fortryd> m_fortryd;
};
