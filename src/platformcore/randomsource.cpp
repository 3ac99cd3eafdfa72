/*
 * Two generators: a clock-seeded Mersenne twister and a scripted list replayed in a loop.
 */
#include "randomsource.h"

#include <chrono>

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockRandom::next(int n) {
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int ScriptedRandom::next(int n) {
    if (n <= 0 || m_values.isEmpty())
        return 0;
    const int v = m_values.at(m_drawn % m_values.size());
    ++m_drawn;
    // The double modulo keeps negatives in range: -1 with n = 4 gives 3.
    return ((v % n) + n) % n;
}
