#pragma once

#include "tavlixregler.h"

#include <QString>
#include <QStringList>

#include <array>

// What the board (`Tmainform`) and the control panel (`Tkontrolform`) show of the
// game, as one value made of parts. A window keeps the picture it showed last and
// redraws only the parts, and within them the fields, that differ from a new one.
// A default picture is what the windows show when they are built.

// The word board `display`: antalFelter fields in one row, centred by the board; it
// keeps 30 texts and shows the first antalFelter of them.
struct Ordtavle {
    static constexpr int maksFelter = 30;
    int antalFelter = maksFelter;
    std::array<QString, maksFelter> felter{};

    bool operator==(const Ordtavle&) const = default;
};

// The letter boards `konsonanter` and `vokaler` and the panel's keyboard `ordDisplay`
// (consonants, then vowels); an empty text marks a played letter.
struct Bogstavtavler {
    static constexpr int antalKonsonanter = 20;
    static constexpr int antalVokaler = 9;
    static constexpr int antalTaster = antalKonsonanter + antalVokaler;

    template <int N> static std::array<QString, N> bogstaver(const QString& s) {
        std::array<QString, N> a{};
        for (int i = 0; i < N; ++i)
            a[i] = s.at(i);
        return a;
    }

    std::array<QString, antalKonsonanter> konsonanter =
        bogstaver<antalKonsonanter>(Regler::konsonanter);
    std::array<QString, antalVokaler> vokaler = bogstaver<antalVokaler>(Regler::vokaler);
    std::array<QString, antalTaster> ordDisplay =
        bogstaver<antalTaster>(Regler::konsonanter + Regler::vokaler);

    bool operator==(const Bogstavtavler&) const = default;
};

// The points wheel `pointliste`: its entries in wheel order, the first visible entry
// (shown in the top field as the active one) and whether it spins.
struct Hjulbillede {
    QStringList pointliste;
    int startNr = 0;
    bool koerer = false;

    bool operator==(const Hjulbillede&) const = default;
};

// The board's single texts.
struct Tavletekster {
    QString turEdit;                              // the name of the player whose turn it is
    QString kategoriEdit;                         // the category, or the end-of-game text
    QStringList infoMemo;                         // the choices open to the player, one a line
    QString bogstavLabel;                         // the letter chosen last
    QString pointLabel = QStringLiteral("Point"); // "Point: " and the points rate
    QString informationLabel;                     // the wheel's outcome message

    bool operator==(const Tavletekster&) const = default;
};

// The scoreboard `deltagerSkema`, row by row: 2k the name and 2k + 1 the points of
// player k; row 0 is the header.
struct Pointtavle {
    static constexpr int antalFelter = 2 * (Regler::maksSpillere + 1);
    std::array<QString, antalFelter> felter{QString(), QStringLiteral("Point")};

    bool operator==(const Pointtavle&) const = default;
};

// The enabled states of the panel's commands that follow the game, and the caption
// of "Gem og hent deltagere".
struct Panelkommandoer {
    bool nytOrdKnap = false;
    bool opgivGetKnap = false;
    bool gemTavlix = false;
    bool hentTavlix = true;
    bool skrivFiler = true;    // "Skriv emnefil" and "Skriv deltagerfil"
    bool heleBegrebet = false; // with a guess typed
    bool retPoint = false;
    QString gemHentDeltagere;

    bool operator==(const Panelkommandoer&) const = default;
};

struct Tavlebillede {
    Ordtavle display;
    Bogstavtavler bogstaver;
    Hjulbillede hjul;
    Tavletekster tekster;
    Pointtavle deltagerSkema;
    Panelkommandoer kommandoer;

    bool operator==(const Tavlebillede&) const = default;
};
