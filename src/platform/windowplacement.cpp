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

FirstPlaces firstStart(const QRect& area, const QSize& board, const QSize& panel) {
    FirstPlaces p;
    p.board = area.topLeft();
    const int besideX = p.board.x() + board.width();
    if (besideX + panel.width() <= area.right() + 1) {
        p.panel = QPoint(besideX, area.top());
        return p;
    }
    // Over the board, in the corner farthest from its left column: clear of that
    // column whenever the area is at least keepClear wider than the panel.
    p.panel = QPoint(std::max(area.left(), area.right() + 1 - panel.width()),
                     std::max(area.top(), area.bottom() + 1 - panel.height()));
    return p;
}

} // namespace WindowPlacement
