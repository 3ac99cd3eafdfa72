#pragma once

#include "musover.h"

// Push-button pointer handling: press, drag out and back, release inside is a
// click.
class TKnabMus : public TMusOver {
    Q_OBJECT
public:
    explicit TKnabMus(QWidget* parent = nullptr);
};

// Keyboard operation of the button grid.
class TKnabKey : public TKnabMus {
    Q_OBJECT
public:
    explicit TKnabKey(QWidget* parent = nullptr);
};

// The button grid.
class TKnabber : public TKnabKey {
    Q_OBJECT
public:
    explicit TKnabber(QWidget* parent = nullptr);
};
