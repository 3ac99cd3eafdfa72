#include "screensaverinhibitor.h"

// Stand-in for Windows until its own hold lands: nothing is held, which the board
// already copes with on a desktop that offers no hold.
ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent) : QObject(parent) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

void ScreenSaverInhibitor::inhibit(const QString&) {
    m_wanted = true;
}

void ScreenSaverInhibitor::release() {
    m_wanted = false;
}
