#pragma once

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Asks the desktop not to blank the screen while held, through the freedesktop
// screen-saver interface on the session bus where the desktop offers it. The calls
// are asynchronous: holding or releasing never waits for the desktop.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT

public:
    explicit ScreenSaverInhibitor(QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void inhibit(const QString& reason);
    void release();
    // True once the desktop has granted the request and until it is released.
    bool active() const { return m_cookie != 0; }

signals:
    void changed();

private:
    void granted(QDBusPendingCallWatcher* watcher);
    void sendRelease();

    bool m_wanted = false;
    bool m_asking = false;
    quint32 m_cookie = 0;
};
