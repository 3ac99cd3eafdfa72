#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;
class TCompoTekst;
class TKnabber;

// Helpers shared by the gallery's pages.
namespace gallery {

// One line at the bottom of the window telling what the controls report.
void setLog(QLabel* label);
void log(const QString& line);

// Entries for the points wheel to show; the game draws its own from the options.
QStringList hjulEksempel();

// A section header of the board that writes its hover to the log.
TKnabber* header(const QString& text, QWidget* parent, TCompoTekst* stil);

} // namespace gallery
