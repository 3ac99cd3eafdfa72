#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line: "--help" and "--version" are answered before anything starts,
// so neither opens a window nor makes the data folder. The program has no other
// options; anything else on the line is left to Qt.
namespace Kommandolinje {

// The text to print when the line asks for help or the version, else nothing.
// argumenter are the arguments after the program's name; dataRod is shown in the help.
std::optional<QString> svar(const QStringList& argumenter, const QString& dataRod);

// Why the program cannot open its windows, in Danish: on a desktop served by X11 or
// Wayland, neither display is set and no other platform was chosen. Empty when it may
// try. platform is QT_QPA_PLATFORM, display and wayland the two displays' variables.
QString ingenSkaerm(const QStringList& argumenter, const QString& platform, const QString& display,
                    const QString& wayland);

// Both for main(), before the application object exists: prints the answer (standard
// output) or the reason (standard error) and gives the exit status when the program
// ends here.
std::optional<int> foerStart(int argc, char* argv[]);

} // namespace Kommandolinje
