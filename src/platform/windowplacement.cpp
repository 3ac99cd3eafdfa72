#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowPlacement {

namespace {
constexpr int kTitleHeight = 24;
constexpr int kMinGrabWidth = 80;
} // namespace

bool reachable(const QRect& frame, const QList<QRect>& screens) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), kTitleHeight);
    const int needWidth = std::min(kMinGrabWidth, frame.width());
    for (const QRect& screen : screens) {
        const QRect onScreen = titleBar & screen;
        // The top edge itself must be on the screen, or the title bar hides above it.
        if (onScreen.width() >= needWidth && onScreen.top() == frame.top())
            return true;
    }
    return false;
}

bool reachable(const QRect& frame) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return reachable(frame, areas);
}

} // namespace WindowPlacement
