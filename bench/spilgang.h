#pragma once

// Shared by the benchmarks that play the game on its real windows: a data folder with
// a team and a topic, and a word played to its end.

#include "kontrolform.h"
#include "spilstyring.h"
#include "tavlixspil.h"
#include "tavlixvinduer.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace Spilgang {

// On a screen smaller than the board its surface is painted through a scaling view, which
// is neither the layout measured nor a first frame of the board itself; the offscreen
// platform is given a laptop screen instead (children started later inherit it).
inline void laptopSkaerm() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVLIX_LAPTOP_SKAERM);
}

// Two players and a topic of three animals, read as the game reads them, and the
// game started.
inline void startSpil(TavlixVinduer& vinduer, const QString& rod) {
    Spilstyring& styring = *vinduer.styring;
    TavlixSpil& s = styring.spil();
    const QString deltagere = rod + QStringLiteral("/Deltagere/Hold.txt");
    const QString emne = rod + QStringLiteral("/Emner1/Dyr.txt");
    TextFile::write(deltagere, {QStringLiteral("Anna"), QStringLiteral("Bo")});
    TextFile::write(emne, {QStringLiteral("Dyr"), QStringLiteral("elefant"),
                           QStringLiteral("giraf"), QStringLiteral("krokodille")});
    s.deltagerfil = deltagere;
    s.indlaesDeltagere();
    s.emnefil = emne;
    s.indlaesEmnefil();
    styring.startTavlix();
}

// Plays the word under way to its end: every consonant left in turn, the rest guessed
// whole. hjulTrin makes one step of the turning wheel (the clock's tick and what follows).
inline void spilTilEnde(TavlixVinduer& vinduer, const std::function<void()>& hjulTrin) {
    Spilstyring& styring = *vinduer.styring;
    TavlixSpil& s = styring.spil();
    for (int trin = 0; trin < 200 && !s.spilKanGemmes; ++trin) {
        while (styring.hjulUr().isActive())
            hjulTrin();
        if (s.spilKanGemmes || !s.gameOn)
            continue;
        const auto& konsonanter = s.bogstaver.konsonanter;
        const auto tilbage = std::find_if(konsonanter.begin(), konsonanter.end(),
                                          [](const QString& t) { return !t.isEmpty(); });
        if (s.gTur || tilbage == konsonanter.end()) {
            vinduer.kontrolform->HeleBegrebetEdit->setText(s.Ordet);
            styring.gaetBegrebet();
        } else {
            styring.spilBogstav(int(tilbage - konsonanter.begin()));
        }
        // The play's own frame comes before the wheel is turned again, as when a person
        // plays: it is no part of a wheel step. With the board scaled to full screen it
        // reaches the screen one pass later (the surface's update goes through the scene's
        // queued call), hence the second pass.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    if (!s.spilKanGemmes) {
        std::fprintf(stderr, "ordet blev ikke spillet færdigt\n");
        std::exit(1);
    }
}

} // namespace Spilgang
