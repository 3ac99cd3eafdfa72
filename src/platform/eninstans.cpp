#include "eninstans.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <QCoreApplication>

#include <windows.h>

namespace {

// Windows has no session bus: a second start asks each top-level window for this
// message, and the running program's windows answer with svarKode.
constexpr LRESULT svarKode = 0x7A71;

UINT visBesked() {
    static const UINT besked = RegisterWindowMessageW(L"dk.tavlix.Tavlix.Vis");
    return besked;
}

BOOL CALLBACK spoerg(HWND vindue, LPARAM svaret) {
    DWORD_PTR svar = 0;
    if (SendMessageTimeoutW(vindue, visBesked(), 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000,
                            &svar) != 0 &&
        svar == svarKode) {
        *reinterpret_cast<bool*>(svaret) = true;
        return FALSE;
    }
    return TRUE;
}

// Every window of the program gets the request; it is answered once, after the
// message, as the program's windows may not be shown from inside another's call.
class VisFilter : public QAbstractNativeEventFilter {
public:
    explicit VisFilter(EnInstans* instans) : m_instans(instans) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG" || static_cast<MSG*>(message)->message != visBesked())
            return false;
        QMetaObject::invokeMethod(m_instans, &EnInstans::Vis, Qt::QueuedConnection);
        *result = svarKode;
        return true;
    }

private:
    EnInstans* m_instans;
};

} // namespace
#else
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
#ifdef Q_OS_WIN
    if (m_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
#else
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
    // The running program may take the foreground from this start, which has it.
    AllowSetForegroundWindow(ASFW_ANY);
    bool svaret = false;
    EnumWindows(spoerg, reinterpret_cast<LPARAM>(&svaret));
    return svaret;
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
    m_vis = std::move(vis);
    m_filter = std::make_unique<VisFilter>(this);
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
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
