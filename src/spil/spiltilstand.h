#pragma once

#include "tavlespejl.h"
#include "tavlixspil.h"

#include <tuple>
#include <type_traits>

// Every field of a running game, listed once: what a taken-back game consists of.
template <class Spil> auto spilFelter(Spil& s) {
    return std::tie(s.SLemne, s.SLdeltagere, s.spillerAntal, s.antalOrd, s.kategori, s.Ordet,
                    s.bogstav, s.antalBogstaverFundet, s.antalOrdFundet, s.spilKanGemmes, s.emnefil,
                    s.deltagerfil, s.emneType, s.pointSats, s.Tur, s.falit, s.utur, s.xtur, s.gTur,
                    s.vokal, s.SpillerPoint, s.SpillerNavne, s.gameOn, s.lykkeliste, s.pointNummer,
                    s.lykkeAntal, s.randomAntal, s.antalrul, s.hjulKoerer, s.displayTekst,
                    s.konsonantTekst, s.vokalTekst, s.ordDisplayTekst, s.infoMemo);
}

template <class Referencer> struct SomVaerdier;
template <class... T> struct SomVaerdier<std::tuple<T&...>> {
    using type = std::tuple<std::remove_cv_t<T>...>;
};

// A running game at one moment, as a value: the engine's fields and what the board
// and the control panel showed. Taking back a command brings the game back to one of
// these, so the rules never run again to get there.
struct SpilTilstand {
    SomVaerdier<decltype(spilFelter(std::declval<TavlixSpil&>()))>::type spil;
    TavleBillede tavle;

    bool operator==(const SpilTilstand&) const = default;
};
