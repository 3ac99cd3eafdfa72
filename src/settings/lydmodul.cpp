/*
 * Wraps the player made by a factory, trying to make it at most once, at the first indlaes or
 * play. Volume and files to keep loaded are stored until then and handed to the player as soon as
 * it exists; with no player every sound is a beep.
 */
#include "lydmodul.h"

#include "modul.h"

#include <QApplication>
#include <QtDebug>

Lydmodul::Lydmodul(Lav lav) : m_lav(std::move(lav)) {
    if (!m_lav)
        m_lav = [](QString& fejl) {
            return fraModul(Modul::sti(QStringLiteral("tavlix_lyd")), fejl);
        };
}

Lydmodul::~Lydmodul() = default;

std::unique_ptr<SoundPlayer> Lydmodul::fraModul(const QString& sti, QString& fejl) {
    auto* plugin = qobject_cast<SoundPlayerPlugin*>(Modul::indlaes(sti, fejl));
    return plugin ? plugin->create() : nullptr;
}

void Lydmodul::indlaes() {
    // Only one attempt: after a failure m_player stays null and later plays beep without loading
    // again.
    if (m_forsoegt)
        return;
    m_forsoegt = true;
    QString fejl;
    m_player = m_lav(fejl);
    if (!m_player) {
        // Not worth stopping the game for: the sounds become beeps.
        qWarning("%s", qUtf8Printable(QStringLiteral("Lydene kan ikke afspilles. ") + fejl));
        return;
    }
    m_player->setVolume(m_volume);
    m_player->keepLoaded(m_kept);
}

void Lydmodul::keepLoaded(const QStringList& paths) {
    m_kept = paths;
    if (m_player)
        m_player->keepLoaded(paths);
}

void Lydmodul::play(const QString& path) {
    indlaes();
    if (m_player)
        m_player->play(path);
    else
        beep();
}

void Lydmodul::beep() {
    QApplication::beep();
}

void Lydmodul::setVolume(double volume) {
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
}
