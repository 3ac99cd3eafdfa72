#include "fortryd.h"

bool Fortryd::fortryd() {
    if (!kanFortryde())
        return false;
    flyt(m_trin, m_gentag);
    return true;
}

bool Fortryd::gentag() {
    if (!kanGentage())
        return false;
    flyt(m_gentag, m_trin);
    return true;
}

void Fortryd::ryd() {
    m_trin.clear();
    m_gentag.clear();
}

void Fortryd::flyt(std::deque<Trin>& fra, std::deque<Trin>& til) {
    Trin t = std::move(fra.back());
    fra.pop_back();
    gem(til, nu());
    m_spil.gendan(t.spil);
    m_panel.setHeleBegrebetEdit(t.gaet);
}

void Fortryd::gem(std::deque<Trin>& trin, Trin&& t) {
    trin.push_back(std::move(t));
    if (static_cast<int>(trin.size()) > maksTrin)
        trin.pop_front();
}
