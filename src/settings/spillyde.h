#pragma once

#include "soundplayer.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

// The sounds of the six game events, from "Rigtigt bogstav" to "Falit": the file each
// plays, and the player of every sound of the program. The program owns it; the
// settings window chooses the files.
class Spillyde : public QObject {
    Q_OBJECT
public:
    static constexpr int antal = 6;

    // A null player plays through the sound module.
    explicit Spillyde(std::unique_ptr<SoundPlayer> player = {});
    ~Spillyde() override;

    SoundPlayer& player() { return *m_player; }
    // The file event n (1..6) plays; empty for none.
    void setFil(int n, const QString& sti);

public slots:
    // Game event n, 1..6, plays its file; any other number does nothing.
    void playEvent(int n);

private:
    std::unique_ptr<SoundPlayer> m_player;
    std::array<QString, antal> m_filer{};
};
