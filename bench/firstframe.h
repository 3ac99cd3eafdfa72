#pragma once

// Shared by the start-up benchmark and its bare reference program: reports, on
// standard output, the moment both windows' first frames are on screen and the peak
// memory at that moment, then runs what comes next.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

namespace FirstFrame {

// A clock shared by all processes of the machine, in nanoseconds.
inline qint64 monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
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

// Watches two top-level windows. A window's paint event comes before its children
// paint and before the frame is flushed to the screen; both happen in the same
// update, so the moment is taken once the event loop is back, after a round trip
// to the window system.
class Watcher : public QObject {
public:
    Watcher(QWidget* first, QWidget* second, std::function<void()> then)
        : m_first(first), m_second(second), m_then(std::move(then)) {
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        m_firstPainted = m_firstPainted || watched == m_first;
        m_secondPainted = m_secondPainted || watched == m_second;
        if (m_firstPainted && m_secondPainted) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
                const qint64 now = monotonicNs();
                std::printf("frame %lld %lld\n", static_cast<long long>(now),
                            static_cast<long long>(peakKb()));
                std::fflush(stdout);
                m_then();
            });
        }
        return false;
    }

private:
    QWidget* m_first;
    QWidget* m_second;
    std::function<void()> m_then;
    bool m_firstPainted = false;
    bool m_secondPainted = false;
    bool m_done = false;
};

} // namespace FirstFrame
