#pragma once

#include <QAbstractNativeEventFilter>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

// One running program a data folder: two would overwrite each other's saved game and
// options. A lock file in the data root says a program runs there; the system frees it
// with the program, so a crash leaves none that counts. A second start asks the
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

    QLockFile m_laas;
    bool m_alene = true;
    std::function<void()> m_vis;
    std::unique_ptr<QAbstractNativeEventFilter> m_filter; // Windows
};
