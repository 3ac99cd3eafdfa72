#pragma once

#include "musover.h"

// Push-button pointer handling: press, drag out and back, release inside is a
// click.
class TKnabMus : public TMusOver {
    Q_OBJECT
public:
    using TMusOver::TMusOver;

protected:
    void MouseDown(Qt::MouseButton Button, int X, int Y) override;
    void TrykFlyt(int X, int Y) override;
    void Slip(Qt::MouseButton Button, int X, int Y) override;
};

// Keyboard operation of the button grid.
class TKnabKey : public TKnabMus {
    Q_OBJECT
public:
    using TKnabMus::TKnabMus;

protected:
    void KeyDown(int Key) override;
};

// The button grid.
class TKnabber : public TKnabKey {
    Q_OBJECT
public:
    explicit TKnabber(QWidget* parent = nullptr);
};
