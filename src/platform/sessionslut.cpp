/*
 * Turns the end of a session into calls of gem and afslut. commitDataRequest calls gem directly.
 * On Unix, SIGTERM and SIGHUP handlers write a byte to a pipe, and a socket notifier on the pipe's
 * read end runs signalModtaget on the program's thread.
 */
#include "sessionslut.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A signal handler may only write to a pipe; the program's thread reads it.
int g_pipe[2] = {-1, -1};
constexpr int signaler[] = {SIGTERM, SIGHUP};
struct sigaction g_foer[std::size(signaler)];

void naarSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_pipe[1], &c, 1);
}
#endif

} // namespace

Sessionslut::Sessionslut(std::function<void()> gem, std::function<void()> afslut)
    : m_gem(std::move(gem)), m_afslut(std::move(afslut)) {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { m_gem(); });
#ifdef Q_OS_UNIX
    // Without a pipe no handler is installed and m_notifier stays null, which the destructor reads
    // as nothing to undo.
    if (::pipe(g_pipe) != 0)
        return;
    // Non-blocking, so the handler never stalls on a full pipe and the drain loop ends once the
    // pipe is empty.
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Sessionslut::signalModtaget);
    struct sigaction sa = {};
    sa.sa_handler = naarSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(signaler); ++i)
        ::sigaction(signaler[i], &sa, &g_foer[i]);
#endif
}

Sessionslut::~Sessionslut() {
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    // Handlers go back before the pipe closes, so none writes to a closed descriptor.
    for (std::size_t i = 0; i < std::size(signaler); ++i)
        ::sigaction(signaler[i], &g_foer[i], nullptr);
    delete m_notifier;
    for (int& fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
#endif
}

void Sessionslut::signalModtaget() {
#ifdef Q_OS_UNIX
    char c;
    // Drains every byte, so several queued signals give one round of gem then afslut.
    while (::read(g_pipe[0], &c, 1) > 0) {
    }
#endif
    m_gem();
    m_afslut();
}
