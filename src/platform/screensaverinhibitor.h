#pragma once

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Asks the desktop not to blank the screen while held: on Windows through the
// thread's execution state, elsewhere through the freedesktop screen-saver interface
// on the session bus where the desktop offers it. The calls are asynchronous:
// holding or releasing never waits for the desktop.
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
    // The desktop's token for the hold (on Windows 1 while held).
    quint32 m_cookie = 0;
};
