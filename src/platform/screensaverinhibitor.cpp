/*
 * Keeps the desktop screen saver off over the freedesktop session bus. inhibit asks
 * asynchronously, granted stores the cookie the desktop returns, and release or the destructor
 * send UnInhibit for a held cookie. m_wanted holds the latest wish, so a release made while the
 * request is pending takes effect as soon as the cookie arrives. changed is emitted when a cookie
 * is stored or given back.
 */
#include "screensaverinhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent) : QObject(parent) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (m_cookie != 0)
        sendRelease();
}

void ScreenSaverInhibitor::inhibit(const QString& reason) {
    m_wanted = true;
    // A held cookie or a pending request already serves the wish, and setting m_wanted above keeps
    // it from being dropped by granted.
    if (m_cookie != 0 || m_asking)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is asked and no cookie ever arrives.
    if (!bus.isConnected())
        return;
    QDBusMessage message = call(QStringLiteral("Inhibit"));
    message << QCoreApplication::applicationName() << reason;
    m_asking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::granted);
}

void ScreenSaverInhibitor::granted(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    m_asking = false;
    const QDBusPendingReply<quint32> reply = *watcher;
    if (reply.isError())
        return; // no screen saver on this desktop: nothing to hold
    m_cookie = reply.value();
    // Released while the desktop was still answering.
    if (!m_wanted)
        sendRelease();
    emit changed();
}

void ScreenSaverInhibitor::release() {
    m_wanted = false;
    if (m_cookie != 0) {
        sendRelease();
        emit changed();
    }
}

void ScreenSaverInhibitor::sendRelease() {
    QDBusMessage message = call(QStringLiteral("UnInhibit"));
    message << m_cookie;
    // Cleared before sending, so release and the destructor never send the same cookie twice. The
    // reply is not awaited.
    m_cookie = 0;
    QDBusConnection::sessionBus().asyncCall(message);
}
