#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The end of the desktop session: the session manager's request to save (logout on
// Windows and under an X session manager) runs gem; a SIGTERM or SIGHUP (how a Linux
// session ends its programs) runs gem and then afslut, on the program's own thread. One
// at a time: the signal handlers it installs are put back when it goes.
class Sessionslut : public QObject {
    Q_OBJECT

public:
    Sessionslut(std::function<void()> gem, std::function<void()> afslut);
    ~Sessionslut() override;

private:
    void signalModtaget();

    std::function<void()> m_gem;
    std::function<void()> m_afslut;
    QSocketNotifier* m_notifier = nullptr;
};
