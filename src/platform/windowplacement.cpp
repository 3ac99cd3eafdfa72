#include "windowplacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace WindowPlacement {

namespace {
constexpr int kTitleHeight = 24;
constexpr int kMinGrabWidth = 80;

QPointer<QWidget> g_panel;
QPointer<QWidget> g_board;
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

QPoint forSpilleder(const QSize& frame, const QRect& area, const QRect& board) {
    QRect r(QPoint(), frame);
    r.moveCenter(board.isEmpty() ? area.center() : board.center());
    r.moveLeft(
        std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(
        std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r.topLeft();
}

void setSpillederVinduer(QWidget* panel, QWidget* board) {
    g_panel = panel;
    g_board = board;
}

QWidget* panel() {
    return g_panel;
}

void vedPanelet(QWidget* window) {
    if (!g_panel || !window || window == g_panel)
        return;
    // Sized as its first showing would size it, so it is centred as it will be shown.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QScreen* skaerm = g_panel->screen();
    QRect board;
    if (g_board && g_board->isVisible() && !g_board->isMinimized() && !g_board->isFullScreen() &&
        g_board->screen() == skaerm)
        board = g_board->frameGeometry();
    if (QWindow* w = window->windowHandle())
        w->setScreen(skaerm);
    else
        window->setScreen(skaerm);
    // Made now, so a window system that tells the frame before showing has told it.
    window->winId();
    // Some window systems tell the frame only once the window was shown; until then
    // allow for a usual title bar and border.
    QSize ramme = window->frameGeometry().size() - window->size();
    if (ramme.isEmpty())
        ramme = QSize(16, 40);
    const QPoint p = forSpilleder(window->size() + ramme, skaerm->availableGeometry(), board);
    window->move(p);
}

bool paaPaneletsSkaerm(const QWidget* window) {
    if (!g_panel)
        return true;
    return g_panel->screen()->geometry().contains(window->frameGeometry().center());
}

void frem(QWidget* window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace WindowPlacement
