#pragma once

#include "tavlebillede.h"
#include "tavlixregler.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

// A running game at one moment, as a value: the rules' fields and what they show on
// the board and the control panel. Taking back a command brings the game back to
// one of these, so the rules never run again to get there; a field of the game
// outside this struct would be lost, so there is none.
struct Spiltilstand {
    static constexpr int maksSpillere = Regler::maksSpillere;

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

    // The wheel; it shows lykkeliste, from pointNummer on.
    QStringList lykkeliste; // the entries in wheel order
    int pointNummer = 0;
    int lykkeAntal = 0;
    int randomAntal = 0;
    int antalrul = 0;
    bool hjulKoerer = false;

    // What the rules write on the boards; the rules read the letters back from here.
    Ordtavle display;
    Bogstavtavler bogstaver;
    Tavletekster tekster;
    Pointtavle deltagerSkema;
    bool nytOrdKnap = false;
    bool opgivGetKnap = false;

    bool operator==(const Spiltilstand&) const = default;
};
