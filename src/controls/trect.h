#pragma once

#include <QRect>

// A rectangle by its edges. Whether Right and Bottom are included depends on
// the operation: frames include them, fills, outlines and text bounds do not.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    constexpr TRect Moved(int dx, int dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    constexpr TRect Shrunk(int d) const { return {Left + d, Top + d, Right - d, Bottom - d}; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;

    // The pixels Left..Right-1 × Top..Bottom-1.
    QRect ToQRectExclusive() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    // The pixels Left..Right × Top..Bottom.
    QRect ToQRectInclusive() const { return QRect(Left, Top, Right - Left + 1, Bottom - Top + 1); }
};

constexpr TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
