#pragma once

#include <QIcon>
#include <QPainter>
#include <QString>
#include <QStyle>

#include <functional>

// An icon from the desktop's theme, or the drawn stand-in when the theme has none.
// Neither is looked up or drawn until the icon is first painted or measured, and
// each theme name is looked up once for the whole program: building a window that
// is not shown yet costs no theme search.
QIcon themeIcon(const QString& themeName, std::function<QIcon()> standIn);

// The icon hent gives, asked for when the icon is first painted or measured. With a
// noegle (one for each icon) its sizes and pictures are remembered between starts, see
// huskTegninger, and hent is asked only for what was not.
QIcon vedBrug(std::function<QIcon()> hent, const QString& noegle = {});

// The current style's standard icon, looked up and read when first painted or measured.
QIcon styleIcon(QStyle::StandardPixmap pixmap);

// A drawn stand-in with a one-pixel light rim around everything drawn: dark strokes
// stay visible on a dark button, and on a light one the rim does not show.
QPixmap medLysRand(const QPixmap& tegning);

// An icon of square pictures of the given sides, drawn by tegn: each side only when a
// size it serves is first painted or asked for (a size is served by the smallest side
// that covers it, else by the largest, as an icon holding every picture would). With a
// noegle (one for each drawing) the pictures are remembered between starts, see
// huskTegninger.
QIcon ikonISider(const QList<int>& sider, std::function<QPixmap(int side)> tegn,
                 const QString& noegle = {});

// The theme's themeName, else a stand-in drawn by tegning at 16, 24 and 32 pixels on a
// clear, antialiased pixmap; lysRand puts medLysRand's rim around each. A stand-in with
// a noegle is remembered between starts, as by ikonISider.
QIcon tegnetIkon(const QString& themeName, std::function<void(QPainter&, int side)> tegning,
                 bool lysRand = false, const QString& noegle = {});

// The first line of a file of answers remembered between starts: what they are (with
// the file's layout version) and what they depend on besides the code, the platform's
// font rendering and Qt's. A file with another first line counts as none.
QString huskeHoved(const QString& hvad, int udgave);

// Drawing a letter loads its font at that size, and searching the desktop's icon theme
// reads all its folders. The pictures drawn with a noegle, the lazy icons' answers and
// which names the theme lacks are remembered in fil (read here, before any window is
// built; a file of another platform or Qt counts as none), so a later start shows them
// without drawing or searching.
void huskTegninger(const QString& fil);
// Draws and searches anew what was shown from the file, once the windows are on
// screen: a change since (another font or theme, say) shows right from the next start
// on. Writes the file when an answer is new or the file's was wrong.
void efterproevTegninger();
