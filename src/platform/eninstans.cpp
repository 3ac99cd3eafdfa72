#include "eninstans.h"

#include <QDir>

// Windows has no session bus: there a second start only says that the game runs.
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString tjeneste = QStringLiteral("dk.tavlix.Tavlix");
const QString sti = QStringLiteral("/dk/tavlix/Tavlix");

} // namespace
#endif

EnInstans::EnInstans(const QString& root)
    : m_laas(QDir(root).filePath(QStringLiteral(".tavlix.lock"))) {
    // Only the process's life counts, never the lock's age: a long evening is no crash.
    m_laas.setStaleLockTime(0);
    // A data root not made yet has no program on it; the program that makes it fills it
    // with the starting content, so it is not made here.
    if (QDir(root).exists())
        laas();
}

void EnInstans::laas() {
    m_alene = m_laas.tryLock(0) || m_laas.error() != QLockFile::LockFailedError;
}

void EnInstans::rodLavet() {
    if (!m_laas.isLocked())
        laas();
}

EnInstans::~EnInstans() {
#ifndef Q_OS_WIN
    if (m_vis)
        QDBusConnection::sessionBus().unregisterObject(sti);
#endif
}

QString EnInstans::optaget() {
    return QStringLiteral("Tavlix kører allerede. Brug det vindue, der er åbent.");
}

bool EnInstans::bedAndenVise() {
#ifdef Q_OS_WIN
    return false;
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage svar =
        bus.call(QDBusMessage::createMethodCall(tjeneste, sti, tjeneste, QStringLiteral("Vis")),
                 QDBus::Block, 2000);
    return svar.type() == QDBusMessage::ReplyMessage;
#endif
}

void EnInstans::svarAndre(std::function<void()> vis) {
#ifdef Q_OS_WIN
    Q_UNUSED(vis);
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_vis = std::move(vis);
    bus.registerObject(sti, this, QDBusConnection::ExportScriptableSlots);
    // Asked for without waiting for the bus's answer; a name another user's program
    // holds only costs the request.
    bus.interface()->asyncCall(QStringLiteral("RequestName"), tjeneste, 4u);
#endif
}

void EnInstans::Vis() {
    if (m_vis)
        m_vis();
}
