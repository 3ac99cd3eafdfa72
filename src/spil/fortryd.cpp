/*
 * Takes back the newest step by assigning its game state and guess text, and stores steps,
 * dropping the oldest beyond maksTrin.
 */
#include "fortryd.h"

bool Fortryd::fortryd() {
    if (!kanFortryde())
        return false;
    const Trin t = std::move(m_trin.back());
    m_trin.pop_back();
    m_spil.gendan(t.spil);
    m_panel.setHeleBegrebetEdit(t.gaet);
    return true;
}

void Fortryd::gem(Trin&& t) {
    m_trin.push_back(std::move(t));
    if (antalTrin() > maksTrin)
        m_trin.pop_front();
}
