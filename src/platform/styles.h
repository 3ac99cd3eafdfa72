#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// Named visual styles: "Windows" (the platform's own look) then our themes.
namespace Styles {

QStringList names();
// The name of the style in force ("Windows" at start).
QString current();
// The colour of the board's header bands in the style in force: dark, so the headers'
// light letters read on it. A window hears of a new style by its palette changing.
QColor overskrift();
// Makes the named style current for the whole application (case ignored).
// An unknown name changes nothing and returns false; with showError it also shows
// "Style '<name>' not found" in an error box with a Close button.
bool setCurrent(const QString& name, bool showError = false);

} // namespace Styles
