#pragma once

#include <QList>
#include <random>

// The game's one generator: seeded from the clock once at start, replaceable
// by a scripted sequence in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number 0 .. n - 1; 0 for n <= 0.
    virtual int next(int n) = 0;
};

class ClockRandom : public RandomSource {
public:
    ClockRandom();
    int next(int n) override;

private:
    std::mt19937 m_engine;
};

// Hands out the given numbers in order (each taken modulo n), then starts again.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> values) : m_values(std::move(values)) {}
    int next(int n) override;
    int drawn() const { return m_drawn; }

private:
    QList<int> m_values;
    int m_drawn = 0;
};
