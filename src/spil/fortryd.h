#pragma once

#include "panelvisning.h"
#include "tavlixspil.h"

#include <deque>
#include <utility>

// "Fortryd" and "Gentag": the states of the game before its last commands, newest
// last, and the states taken back since the last command. A step is a whole game
// value with the guess box's text: taking back or re-applying one assigns it, so
// the rules never run again. The owner of the game runs every command through one of
// the two entries below.
class Fortryd {
public:
    // Twice the 50 commands a game master may want back; a step is small, as its
    // texts are shared with the game.
    static constexpr int maksTrin = 100;

    // panel holds the guess box, whose text goes back and forth with a step.
    Fortryd(TavlixSpil& spil, Panelvisning& panel) : m_spil(spil), m_panel(panel) {}

    // Runs a command that can be taken back (a letter, a guess, "Opgiv at gætte",
    // "Opgiv ordet", "Nyt ord", a correction of points). A command that changed
    // nothing leaves no step; one that did ends what "Gentag" could re-apply.
    template <class Kommando> void fortrydbar(Kommando&& kommando) {
        Trin foer = nu();
        std::forward<Kommando>(kommando)();
        if (!(m_spil.tilstand() == foer.spil)) {
            gem(m_trin, std::move(foer));
            m_gentag.clear();
        }
    }
    // Runs a command that begins a game anew ("Start tavlix", "Hent tavlix", a topic
    // or participants chosen): once it has changed the game, nothing before it can
    // be taken back or re-applied. Cancelled, it keeps the steps.
    template <class Kommando> void nulstiller(Kommando&& kommando) {
        const Spiltilstand foer = m_spil.tilstand();
        std::forward<Kommando>(kommando)();
        if (!(m_spil.tilstand() == foer))
            ryd();
    }

    // There is a step to take back, or to re-apply, and the wheel stands still (a spin
    // is no command).
    bool kanFortryde() const { return !m_trin.empty() && !m_spil.hjulKoerer; }
    bool kanGentage() const { return !m_gentag.empty() && !m_spil.hjulKoerer; }
    // Brings the game back to the state before the last command, or forward to the
    // state a "Fortryd" left; no sound is played. False when there was no such step.
    bool fortryd();
    bool gentag();
    void ryd();
    int antalTrin() const { return static_cast<int>(m_trin.size()); }

private:
    struct Trin {
        Spiltilstand spil;
        QString gaet;
    };
    Trin nu() const { return {m_spil.tilstand(), m_panel.heleBegrebetEdit()}; }
    // Puts t last in trin, the oldest step going past maksTrin.
    static void gem(std::deque<Trin>& trin, Trin&& t);
    // Makes the newest step of fra the game's state and puts the state now in til.
    void flyt(std::deque<Trin>& fra, std::deque<Trin>& til);

    TavlixSpil& m_spil;
    Panelvisning& m_panel;
    std::deque<Trin> m_trin;
    std::deque<Trin> m_gentag;
};
