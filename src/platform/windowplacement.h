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

} // namespace WindowPlacement
