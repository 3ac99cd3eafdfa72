#pragma once

// Shared by the start-up benchmark and its bare reference program: reports, on
// standard output, the moment both windows' first frames are on screen, the peak
// memory and the CPU time at that moment, then runs what comes next.

#include "foerstebillede.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace FirstFrame {

// A clock shared by all processes of the machine, in nanoseconds.
inline qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// CPU time of all this process's threads so far, in microseconds: the part of the time
// to the first frame that is the program's own work, steadier on a busy machine.
inline qint64 cpuUs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return qint64(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000 + r.ru_utime.tv_usec +
           r.ru_stime.tv_usec;
}

// Peak resident memory of this process in kB.
inline qint64 peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB"))
                       .match(QString::fromLatin1(status.readAll()));
    return m.captured(1).toLongLong();
}

// Reports, once both windows' first frames are on screen, the moment, the peak memory
// and the CPU time then; then runs what comes next. No round trip to the window system: it
// would run the events waiting meanwhile, such as the game's own loading once the
// windows are on screen.
class Watcher : public FoersteBillede {
public:
    Watcher(const QWidget* first, const QWidget* second, std::function<void()> then)
        : FoersteBillede({first, second}, [then = std::move(then)] {
              const qint64 now = monotonicNs();
              std::printf("frame %lld %lld %lld\n", static_cast<long long>(now),
                          static_cast<long long>(peakKb()), static_cast<long long>(cpuUs()));
              std::fflush(stdout);
              then();
          }) {}
};

} // namespace FirstFrame
