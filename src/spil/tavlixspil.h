#pragma once

#include "datafolders.h"
#include "spiltilstand.h"

#include <QString>
#include <QStringList>

class Panelvisning;
class RandomSource;
class Spilomgivelse;
struct TavlixOptions;

// The game: players and their points, the words of a topic, the points wheel, the
// turns and the saved game. It holds every rule; its state, what the board and the
// control panel show included, is its Spiltilstand. Spilstyring runs the game
// master's commands on it and shows the picture after each.
class TavlixSpil : public Spiltilstand {
public:
    // The wheel list has 40 positions and 8 visible fields, so its first visible
    // entry never passes 32.
    static constexpr int pointlisteIalt = 40;
    static constexpr int pointlisteFelter = 8;
    static constexpr int maksStartNr = pointlisteIalt - pointlisteFelter;
    // Keyboard fields 0..19 are consonants, 20..28 vowels; field 29 has no letter.
    static constexpr int antalKonsonanter = Bogstavtavler::antalKonsonanter;
    static constexpr int antalVokaler = Bogstavtavler::antalVokaler;
    static constexpr int tomTast = Bogstavtavler::antalTaster;
    static constexpr int maksOrdFelter = Ordtavle::maksFelter;
    // Scores stop here instead of overflowing; no real game comes near it.
    static constexpr int maksPoint = 1000000000;

    TavlixSpil(Panelvisning& panel, Spilomgivelse& omgivelse, TavlixOptions& options,
               const DataFolders& folders, RandomSource& random);

    // Turns.
    void nyTur();
    void handling();
    // A click on keyboard field FeltNr (0..29).
    void ordDisplayMus(int FeltNr);
    void findBogstav();
    void gaetBegrebet(const QString& S);
    void opgivGetKnapClick();
    void udskrivPoint();
    static QString storeBogstaver(const QString& S);
    // The game master's correction: player spiller (1..spillerAntal) gets point points.
    void retPoint(int spiller, int point);
    // True while a word is on the board and not yet wholly shown.
    bool ordIGang() const;

    // The points wheel.
    void makeLykkehjulet();
    void getPoint();
    // One tick of the wheel's clock.
    void TimerTimer();
    void drejHjul();
    void hjulUdfald();
    static int hentTal(const QString& S);
    // Stops a running spin without an outcome.
    void stopHjul();
    // The wheel at its start, as the board's first showing puts it.
    void nulstilHjul();

    // Words in play.
    void AtavlixExecute();
    void nytOrdKnapClick();
    void opgivKnapClick();
    void nulstilSpil();
    bool klarTilSpil();
    void visKategori();
    void nytOrd();
    void nulstilBogstaver();
    void setOrdFelter(int n);

    // The saved game.
    void gemSpil();
    void hentSpil();
    void genoptagSpil();

    // Topics and participants.
    bool vaelgEmnefil();
    bool indlaesEmnefil();
    void AdeltagereExecute();
    bool indlaesDeltagere();
    bool indlaesDeltagere(const QString& sti);
    // The control panel's first showing: loads the remembered participants.
    void FormShow();
    // Once the windows are on screen after that: with remembered participants loaded,
    // asks for the topic (the topic editor, modally) and readies the game.
    void emneVedStart();
    void aGemHentDeltagereExecute();
    QString aGemHentDeltagereCaption() const;

    // Enabled states of the commands that depend on the game.
    bool AgemTavlixEnabled() const { return spilKanGemmes; }
    bool AhentTavlixEnabled() const { return !gameOn; }
    bool AretPointEnabled() const { return spillerAntal > 0 && !hjulKoerer; }

    // The whole game as a value, and the game brought back to one: every field of a
    // running game is a field of Spiltilstand.
    const Spiltilstand& tilstand() const { return *this; }
    void gendan(const Spiltilstand& t) { static_cast<Spiltilstand&>(*this) = t; }
    // What the board and the control panel show of the game now.
    Tavlebillede billede() const;

    // True until the control panel's first showing.
    bool opstart = true;
    QString gemHentFilnavn;

private:
    // The open turn's vowel choice, from the player's points as they are now.
    void vokalValg();
    static const QString koebVokal;
    // Gives the player whose turn it is the rate once.
    void givPoint();
    QString deltagerNavn(int k) const;
    // Reads and checks a file before anything changes, then puts it into play.
    bool laesEmne(const QString& sti, int nyType, bool medKategori);
    // Put lines already read and checked into play.
    void brugEmne(const QStringList& linjer);
    void brugDeltagere(const QStringList& linjer);
    void visSkemaHoved();

    Panelvisning& m_panel;
    Spilomgivelse& m_omgivelse;
    TavlixOptions& m_options;
    DataFolders m_folders;
    RandomSource& m_random;
    // The first showing loaded participants and the topic is still to be asked for.
    bool m_emneVentes = false;
};
