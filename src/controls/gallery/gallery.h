#pragma once

#include "compotekst.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class TListe;
class QWidget;

// Helpers shared by the gallery's pages.
namespace gallery {

// One line at the bottom of the window telling what the controls report.
void setLog(QLabel* label);
void log(const QString& line);

// The main window's text styles.
TCompoTekst* compoTekst1(QObject* owner);
TCompoTekst* nytTekst(QObject* owner);

QStringList letters(const QString& s);

// The main window's lists: the word board (empty), the points wheel (40
// entries) and a letter board of rows × cols letters.
TListe* wordBoard(QWidget* parent, TCompoTekst* stil);
TListe* wheel(QWidget* parent, TCompoTekst* stil);
TListe* letterBoard(QWidget* parent, TCompoTekst* stil, const QString& s, int rows, int cols,
                    TColor ramme, TColor felt);

// A section header of the main window ("Tur", "Konsonanter", …).
QWidget* header(const QString& text, QWidget* parent);

} // namespace gallery
