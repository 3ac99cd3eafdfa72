#pragma once

#include <QString>
#include <QStringList>

// What the program ships beside its executable: the starting content of a new data
// folder and the help structure. Each part lives in its own subfolder of one
// shipped data folder.
namespace ShippedData {

// The shipped data folder, or empty when there is none. A program that runs from
// inside its build tree (scripts/play.sh, the tests) uses what the build laid out
// there; an installed one finds it relative to its own folder (e.g. /usr/games and
// /usr/share/tavlix), so a moved install or one with another prefix still finds it.
QString folder();

// The subfolder name of the shipped data folder, or empty when it is missing.
QString subfolder(const QString& name);

// Copies every file under source into target, making folders as needed, and never
// overwrites: a name already taken in target is left as it is. Returns the copied
// files' paths relative to target, in a fixed order. Throws TavlixError with a
// Danish text when source is not a folder or a folder or file cannot be made.
QStringList copyTree(const QString& source, const QString& target);

// The build tree that programDir lies in: the nearest folder at or above it that
// holds the marker file the build writes at its top; empty outside a build tree.
QString buildTreeOf(const QString& programDir);
// True when this program runs from inside its build tree (scripts/play.sh, the
// tests): it then uses what the build laid out there, not what is installed.
bool runsFromBuildTree();

// Where a program in programDir finds what it ships: inBuildTree under its build
// tree when it runs from one, else installed relative to programDir.
QString place(const QString& programDir, const QString& inBuildTree, const QString& installed);

// The same search as folder(), for a program in programDir.
QString folderFrom(const QString& programDir);

} // namespace ShippedData
