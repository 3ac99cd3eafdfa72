#include "eninstans.h"

#include <QDir>

// Windows has no session bus: there a second start only says that the game runs.
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString tjeneste = QStringLiteral("dk.tavlix.Tavlix");
const QString sti = QStringLiteral("/dk/tavlix/Tavlix");

} // namespace
#endif

EnInstans::EnInstans(const QString& root)
    : m_sti(QDir(root).filePath(QStringLiteral(".tavlix.lock"))) {
    // A data root not made yet has no program on it; the program that makes it fills it
    // with the starting content, so it is not made here.
    if (QDir(root).exists())
        laas();
}

#ifdef Q_OS_WIN
void EnInstans::laas() {
    m_laas = std::make_unique<QLockFile>(m_sti);
    // Only the process's life counts, never the lock's age: a long evening is no crash.
    m_laas->setStaleLockTime(0);
    m_alene = m_laas->tryLock(0) || m_laas->error() != QLockFile::LockFailedError;
}

bool EnInstans::laast() const {
    return m_laas && m_laas->isLocked();
}
#else
void EnInstans::laas() {
    // The system's lock on the open file lives exactly as long as the process, and
    // taking it writes nothing, so the start waits for no disk.
    m_fd = ::open(QFile::encodeName(m_sti).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
    m_alene = errno != EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
}

bool EnInstans::laast() const {
    return m_fd >= 0;
}
#endif

void EnInstans::rodLavet() {
    if (!laast())
        laas();
}

EnInstans::~EnInstans() {
#ifndef Q_OS_WIN
    if (m_fd >= 0)
        ::close(m_fd);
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
