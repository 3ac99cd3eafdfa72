#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The game's pictures. Window and action icons come from the desktop's icon theme
// when it has them; everything else is drawn here, so the program ships no image files.
namespace Billeder {

// The program's icon: a board with a letter field and a wheel pointer.
QIcon programIkon();
// That picture at side x side pixels; the build draws the desktop's icons with it too.
QPixmap programBillede(int side);
// An action icon: the theme's `themeName`, else a disc in `farve` carrying `tegn`.
QIcon ikon(const QString& themeName, const QString& tegn, const QColor& farve);
// "Opgiv at gætte": the theme's "process-stop", else a raised hand drawn on a red disc
// (no font need carry a hand sign).
QIcon stopIkon();
// The headers' background: a band in the design's dark header colour, light at the
// top edge.
QImage overskriftBaggrund(const QColor& farve);
// The separator strips between the board's rows: a thin sky-blue ridge.
QPixmap skillestribe();
// The control panel's decoration beside "Nyt ord": a closed padlock, 32 x 36.
QPixmap picClosed();

} // namespace Billeder
