#pragma once

#include "datafolders.h"
#include "tavlespejl.h"
#include "tavlixregler.h"

#include <QString>
#include <QStringList>

#include <array>

class Panelvisning;
class RandomSource;
struct SpilTilstand;
struct TavlixOptions;

// The game: players and their points, the words of a topic, the points wheel, the
// turns and the saved game. It holds every rule and shows its state on the board
// and the control panel; Spilstyring runs the game master's commands on it.
class TavlixSpil {
public:
    static constexpr int maksSpillere = Regler::maksSpillere;
    // The wheel list has 40 positions and 8 visible fields, so its first visible
    // entry never passes 32.
    static constexpr int pointlisteIalt = 40;
    static constexpr int pointlisteFelter = 8;
    static constexpr int maksStartNr = pointlisteIalt - pointlisteFelter;
    // Keyboard fields 0..19 are consonants, 20..28 vowels; field 29 has no letter.
    static constexpr int antalKonsonanter = 20;
    static constexpr int antalVokaler = 9;
    static constexpr int tomTast = 29;
    static constexpr int maksOrdFelter = 30;
    // Scores stop here instead of overflowing; no real game comes near it.
    static constexpr int maksPoint = 1000000000;

    TavlixSpil(Tavlevisning& tavle, Panelvisning& panel, Spilomgivelse& omgivelse,
               TavlixOptions& options, const DataFolders& folders, RandomSource& random);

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
    void aGemHentDeltagereExecute();
    QString aGemHentDeltagereCaption() const;

    // Enabled states of the commands that depend on the game.
    bool AheleBegrebetEnabled(const QString& gaet) const { return gameOn && !gaet.isEmpty(); }
    bool AgemTavlixEnabled() const { return spilKanGemmes; }
    bool AhentTavlixEnabled() const { return !gameOn; }
    bool AretPointEnabled() const { return spillerAntal > 0 && !hjulKoerer; }

    // The whole game as a value, and the game and both windows brought back to one
    // (spiltilstand.cpp). A new state field below belongs in spilFelter too.
    SpilTilstand tilstand() const;
    void gendan(const SpilTilstand& t);

    // Game state.
    bool opstart = true;
    QStringList SLemne;
    QStringList SLdeltagere;
    int spillerAntal = 0;
    int antalOrd = 0;
    QString kategori;
    QString Ordet;
    QChar bogstav;
    int antalBogstaverFundet = 0;
    int antalOrdFundet = 0;
    bool spilKanGemmes = false;
    QString gemHentFilnavn;
    QString emnefil;
    QString deltagerfil;
    int emneType = 0;
    int pointSats = 400;
    int Tur = 0;
    bool falit = false;
    bool utur = false;
    bool xtur = false;
    bool gTur = false;
    bool vokal = false;
    // Indexed by player number 1..10; index 0 is unused.
    std::array<int, maksSpillere + 1> SpillerPoint{};
    std::array<QString, maksSpillere + 1> SpillerNavne{};
    bool gameOn = false;

    // The wheel.
    QStringList lykkeliste; // the entries in wheel order
    int pointNummer = 0;
    int lykkeAntal = 0;
    int randomAntal = 0;
    int antalrul = 0;
    bool hjulKoerer = false;

    // What the boards show, as the rules read it back.
    std::array<QString, maksOrdFelter> displayTekst{};
    std::array<QString, antalKonsonanter> konsonantTekst{};
    std::array<QString, antalVokaler> vokalTekst{};
    std::array<QString, tomTast + 1> ordDisplayTekst{};
    QStringList infoMemo;

private:
    void setInfoMemo(const QStringList& linjer);
    // The open turn's vowel choice, from the player's points as they are now.
    void vokalValg();
    static const QString koebVokal;
    // Gives the player whose turn it is the rate once.
    void givPoint();
    void setTimer(bool enabled);
    QString deltagerNavn(int k) const;
    // Reads and checks a file before anything changes, then puts it into play.
    bool laesEmne(const QString& sti, int nyType, bool medKategori);
    // Put lines already read and checked into play.
    void brugEmne(const QStringList& linjer);
    void brugDeltagere(const QStringList& linjer);
    void visSkemaHoved();

    // Passes everything on to the board, the control panel and the owner, and
    // remembers what the windows showed; the rules write through the three below.
    TavleSpejl m_spejl;
    Tavlevisning& m_tavle = m_spejl;
    Panelvisning& m_panel = m_spejl;
    Spilomgivelse& m_omgivelse = m_spejl;
    TavlixOptions& m_options;
    DataFolders m_folders;
    RandomSource& m_random;
};
