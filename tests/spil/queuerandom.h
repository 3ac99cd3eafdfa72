#pragma once

#include "randomsource.h"

#include <QQueue>

// Hands out exactly the queued draws; a draw with n > 0 on an empty queue, or a
// queued value outside 0..n - 1, is counted as a fault for the test to check.
class QueueRandom : public RandomSource {
public:
    int next(int n) override {
        if (n <= 0)
            return 0;
        if (koe.isEmpty() || koe.head() >= n) {
            ++fejl;
            return koe.isEmpty() ? 0 : koe.dequeue() % n;
        }
        return koe.dequeue();
    }
    void add(std::initializer_list<int> v) {
        for (int x : v)
            koe.enqueue(x);
    }

    QQueue<int> koe;
    int fejl = 0;
};
