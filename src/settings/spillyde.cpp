/*
 * Holds the file of each of the six events, numbered from 1, and plays an event's file through the
 * player, a Lydmodul when none is given.
 */
#include "spillyde.h"

#include "lydmodul.h"

Spillyde::Spillyde(std::unique_ptr<SoundPlayer> player) : m_player(std::move(player)) {
    if (!m_player)
        m_player = std::make_unique<Lydmodul>();
}

Spillyde::~Spillyde() = default;

void Spillyde::setFil(int n, const QString& sti) {
    if (n >= 1 && n <= antal)
        m_filer[n - 1] = sti;
}

void Spillyde::playEvent(int n) {
    if (n >= 1 && n <= antal && !m_filer[n - 1].isEmpty())
        m_player->play(m_filer[n - 1]);
}
