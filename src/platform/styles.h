#pragma once

#include <QString>
#include <QStringList>

// Named visual styles: "Windows" (the platform's own look) then our themes.
namespace Styles {

QStringList names();
// The name of the style in force ("Windows" at start).
QString current();
// Makes the named style current for the whole application (case ignored).
// An unknown name changes nothing and returns false; with showError it also shows
// "Style '<name>' not found" in an error box with a Close button.
bool setCurrent(const QString& name, bool showError = false);

} // namespace Styles
