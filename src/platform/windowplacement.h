#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Remembered window positions are restored only where the user can reach the window:
// a screen may have been removed or rearranged since they were saved.
namespace WindowPlacement {

// True when enough of the frame's top edge (where the title bar is) lies on one of
// the screens to grab and move the window.
bool reachable(const QRect& frame, const QList<QRect>& screens);

// The same against the available area of the screens attached now.
bool reachable(const QRect& frame);

// Where the board and the control panel go at a first start: both inside the
// screen's available area, the board at its top left, the panel beside the board
// where there is room, else in the area's bottom right corner, which keeps it off
// the board's left column ("Tur") whenever the area is wide enough for both. Sizes
// are outer (frame) sizes; the results are the frames' top left corners.
struct FirstPlaces {
    QPoint board;
    QPoint panel;
};
FirstPlaces firstStart(const QRect& area, const QSize& board, const QSize& panel);

// The game master's windows (editors, question window, settings, help, About, message
// boxes) open on the control panel's screen, never where the audience looks: centred on
// the board when the board is a window on that screen (board not empty), otherwise in
// that screen's free area, and kept inside it. frame is the window's outer size; the
// result is its frame's top left corner.
QPoint forSpilleder(const QSize& frame, const QRect& area, const QRect& board);

// The control panel and the board, set once both exist; until then the functions below
// leave windows where Qt puts them.
void setSpillederVinduer(QWidget* panel, QWidget* board);
// The control panel; null before it is set.
QWidget* panel();
// Places a window that is about to be shown by forSpilleder, on the panel's screen.
void vedPanelet(QWidget* window);
// True when the window's frame centre lies on the panel's screen (or no panel is set).
bool paaPaneletsSkaerm(const QWidget* window);
// Brings a window back: out of the minimised state (a full screen stays full screen),
// shown, raised and active.
void frem(QWidget* window);

} // namespace WindowPlacement
