#pragma once

#include "compotekst.h"

#include <QString>
#include <functional>

class QLabel;
class QWidget;

// Helpers shared by the gallery's pages.
namespace gallery {

// One line at the bottom of the window telling what the controls report.
void setLog(QLabel* label);
void log(const QString& line);

// The main window's text styles.
TCompoTekst* compoTekst1(QObject* owner);
TCompoTekst* nytTekst(QObject* owner);

// A section header of the main window ("Tur", "Konsonanter", …).
QWidget* header(const QString& text, QWidget* parent);

} // namespace gallery
