/*
 * Runs the screen-saver inhibitor against a private D-Bus session bus where FakeScreenSaver
 * answers the org.freedesktop.ScreenSaver calls and logs them. FakeScreenSaver is exported over a
 * second connection named "desktop". initTestCase starts dbus-daemon, points the session address
 * at it and registers the fake before any test builds an inhibitor. init clears the log, so each
 * test compares only its own calls. D-Bus replies arrive asynchronously, so the checks wait with
 * the QTRY_ macros.
 */
#include "screensaverinhibitor.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

// The desktop's side of the screen-saver interface, on a connection of its own.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public slots:
    uint Inhibit(const QString&, const QString& reason) {
        calls << "Inhibit " + reason;
        // Every grant returns cookie 42, so the tests can match the later "UnInhibit 42" to this
        // grant.
        return 42;
    }
    void UnInhibit(uint cookie) { calls << QString("UnInhibit %1").arg(cookie); }
};

class TstScreenSaverInhibitor : public QObject {
    Q_OBJECT

    FakeScreenSaver m_fake;
    // Starts as an unconnected connection and is replaced by the named "desktop" connection in
    // initTestCase.
    QDBusConnection m_desktop{QString()};
    QProcess m_bus;

private slots:
    // A session bus of the test's own, so no real desktop answers.
    void initTestCase() {
        // --print-address=1 makes the daemon write its address to stdout, read below as the first
        // line. The environment variable must be set before sessionBus() is first asked for.
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_bus.waitForStarted())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_bus.waitForReadyRead(10000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        m_desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop");
        QVERIFY(m_desktop.registerObject("/org/freedesktop/ScreenSaver", &m_fake,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(m_desktop.registerService("org.freedesktop.ScreenSaver"));
    }
    void cleanupTestCase() {
        m_bus.kill();
        m_bus.waitForFinished();
    }
    void init() { m_fake.calls.clear(); }

    void holdsAndReleases() {
        ScreenSaverInhibitor i;
        i.inhibit("Tavlen");
        // A second inhibit while one is held or pending sends no further Inhibit, as the expected
        // call list shows.
        i.inhibit("Tavlen"); // held once
        QTRY_VERIFY(i.active());
        i.release();
        QVERIFY(!i.active());
        QTRY_COMPARE(m_fake.calls, (QStringList{"Inhibit Tavlen", "UnInhibit 42"}));
    }

    // Released before the desktop answered: the grant is handed straight back.
    void releasedWhileAsking() {
        ScreenSaverInhibitor i;
        i.inhibit("Tavlen");
        i.release();
        QTRY_COMPARE(m_fake.calls, (QStringList{"Inhibit Tavlen", "UnInhibit 42"}));
        QVERIFY(!i.active());
    }

    void releasedWhenDestroyed() {
        {
            ScreenSaverInhibitor i;
            i.inhibit("Tavlen");
            QTRY_VERIFY(i.active());
        }
        QTRY_COMPARE(m_fake.calls.value(1), QString("UnInhibit 42"));
    }

    // A desktop without the service: nothing is held and nothing fails.
    void noService() {
        // noService is the last slot, and slots run in declaration order, so removing the service
        // here cannot affect the earlier tests.
        QVERIFY(m_desktop.unregisterService("org.freedesktop.ScreenSaver"));
        ScreenSaverInhibitor i;
        i.inhibit("Tavlen");
        QTest::qWait(200);
        QVERIFY(!i.active());
        i.release();
        QVERIFY(m_fake.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstScreenSaverInhibitor)
#include "tst_screensaverinhibitor.moc"
