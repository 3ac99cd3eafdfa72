#pragma once

#include <QString>

class QObject;

// The program's own modules: code that links a heavy library lives in a plugin loaded
// when it is first needed (Qt Multimedia) or in a program of its own started then (the
// web engine), so the program starts without that library.
namespace Modul {

// Where the module (or module program) navn is: in the build tree when the program runs from inside
// it (scripts/play.sh, the tests), otherwise installed relative to the program's folder.
QString sti(const QString& navn);

// Loads the module at sti and keeps it loaded for the rest of the run (neither the
// web engine nor Qt Multimedia survives being unloaded). Its plugin object, or null
// with a Danish reason in fejl.
QObject* indlaes(const QString& sti, QString& fejl);

} // namespace Modul
