#pragma once

#include "panelvisning.h"
#include "spiltilstand.h"

#include <deque>
#include <utility>

// "Fortryd": the states of the game before its last commands, newest last. The
// owner of the game runs every command through one of the two entries below.
class Fortryd {
public:
    // Twice the 50 commands a game master may want back; a step is small, as its
    // texts are shared with the game.
    static constexpr int maksTrin = 100;

    // panel gets back the guess box's text with a step taken back.
    Fortryd(TavlixSpil& spil, Panelvisning& panel) : m_spil(spil), m_panel(panel) {}

    // Runs a command that can be taken back (a letter, a guess, "Opgiv at gætte",
    // "Opgiv ordet", "Nyt ord", a correction of points). gaet is what the guess box
    // holds now; taking the command back shows it there again. A command that
    // changed nothing leaves no step.
    template <class Kommando>
    void fortrydbar(Kommando&& kommando, const QString& gaet = QString()) {
        Trin foer{m_spil.tilstand(), gaet};
        std::forward<Kommando>(kommando)();
        if (!(m_spil.tilstand() == foer.spil))
            gem(std::move(foer));
    }
    // Runs a command that begins a game anew ("Start tavlix", "Hent tavlix", a topic
    // or participants chosen): once it has changed the game, nothing before it can
    // be taken back. Cancelled, it keeps the steps.
    template <class Kommando> void nulstiller(Kommando&& kommando) {
        const SpilTilstand foer = m_spil.tilstand();
        std::forward<Kommando>(kommando)();
        if (!(m_spil.tilstand() == foer))
            ryd();
    }

    // There is a step to take back and the wheel stands still (a spin is no command).
    bool kanFortryde() const { return !m_trin.empty() && !m_spil.hjulKoerer; }
    // Brings the game and both windows back to the state before the last command;
    // no sound is played. False when there was nothing to take back.
    bool fortryd();
    void ryd() { m_trin.clear(); }
    int antalTrin() const { return static_cast<int>(m_trin.size()); }

private:
    struct Trin {
        SpilTilstand spil;
        QString gaet;
    };
    void gem(Trin&& t);

    TavlixSpil& m_spil;
    Panelvisning& m_panel;
    std::deque<Trin> m_trin;
};
