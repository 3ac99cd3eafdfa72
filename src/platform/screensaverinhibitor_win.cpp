#include "screensaverinhibitor.h"

#include <windows.h>

// Windows keeps the display on, and the screen saver off, while a thread asks for it.
// The request is answered at once; every call comes from the one GUI thread.

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent) : QObject(parent) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (m_cookie != 0)
        sendRelease();
}

void ScreenSaverInhibitor::inhibit(const QString&) {
    m_wanted = true;
    if (m_cookie != 0)
        return;
    // The machine must not go to sleep in the middle of a game either.
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) == 0)
        return;
    m_cookie = 1;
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
    SetThreadExecutionState(ES_CONTINUOUS);
    m_cookie = 0;
}
