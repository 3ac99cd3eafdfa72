#pragma once

#include "tfont.h"

#include <QFont>
#include <QString>

class TCompoTekst;

// The fonts the windows were designed with (Tahoma, Arial, MS Sans Serif) are
// rarely installed outside Windows. Each is taken when present; otherwise the
// first installed sans-serif that still fits the designed fields is used.
namespace TavlixFonts {

// Choosing a stand-in measures faces at each size. The choices are remembered in fil
// (read here, before any window is built; a file of another platform or Qt counts as
// none), so a later start takes them without measuring.
void husk(const QString& fil);
// Measures the choices taken from the file, once the windows are on screen: a font
// changed since then is drawn right from the next start on. Writes the file when a choice
// is new or the file's was wrong; a file that cannot be written only costs a later start
// the measuring.
void efterproev();

// The family to draw `designed` with at px pixels.
QString familie(const QString& designed, int px);
// A font of the designed family (or its stand-in) at px pixels.
QFont font(const QString& designed, int px, bool bold = false);
// The same as a font of the drawn controls.
TFont tfont(const QString& designed, int px, TColor color = clWindowText, bool bold = false);
// Gives a text style the same font in every state and for its depth copy.
void alleFonte(TCompoTekst& stil, const TFont& font);

} // namespace TavlixFonts
