#pragma once

#include <QList>
#include <QRect>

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

} // namespace WindowPlacement
