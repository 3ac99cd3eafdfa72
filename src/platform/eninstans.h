#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <QLockFile>
#endif

// One running program a data folder: two would overwrite each other's saved game and
// options. A lock on a file in the data root says a program runs there; the system frees
// it with the program, so a crash leaves none that counts. A second start asks the
// running program to bring its windows forward: over the session bus, or on Windows
// by a message to its windows.
class EnInstans : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dk.tavlix.Tavlix")

public:
    explicit EnInstans(const QString& root);
    ~EnInstans() override;

    // True when this is the only program on the data folder (or its lock could not be
    // made for another reason, which the data folder's own errors then report, or the
    // folder is not there yet).
    bool alene() const { return m_alene; }
    // Takes the lock once the program has made a data root that was not there.
    void rodLavet();
    // Asks the running program to show its windows; true when it answered.
    static bool bedAndenVise();
    // The program answers a second start's request by running vis.
    void svarAndre(std::function<void()> vis);

    static QString optaget();

public slots:
    // The request of a second start.
    Q_SCRIPTABLE void Vis();

private:
    void laas();
    bool laast() const;

    QString m_sti;
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> m_laas;
#else
    // The open lock file, holding the system's lock while this program runs.
    int m_fd = -1;
#endif
    bool m_alene = true;
    std::function<void()> m_vis;
    std::unique_ptr<QAbstractNativeEventFilter> m_filter; // Windows
};
