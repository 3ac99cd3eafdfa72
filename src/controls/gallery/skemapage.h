#pragma once

class QWidget;

namespace gallery {

// The scoreboard as the game shows it, and a schema grid to click, hover and
// try the keys on.
QWidget* skemaPage();

} // namespace gallery
