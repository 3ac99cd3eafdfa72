#pragma once

#include <QString>
#include <QStringList>

// What the program ships beside its executable: the starting content of a new data
// folder and the help structure. Each part lives in its own subfolder of one
// shipped data folder.
namespace ShippedData {

// The shipped data folder, or empty when there is none. A program that runs from
// inside its build tree (scripts/play.sh, the tests) uses the build tree's
// "share/tavlix"; an installed one finds "tavlix" among the system's data folders
// (QStandardPaths, e.g. /usr/share/tavlix), else "../share/tavlix" beside itself.
QString folder();

// The subfolder name of the shipped data folder, or empty when it is missing.
QString subfolder(const QString& name);

// Copies every file under source into target, making folders as needed, and never
// overwrites: a name already taken in target is left as it is. Returns the copied
// files' paths relative to target, in a fixed order. Throws TavlixError with a
// Danish text when source is not a folder or a folder or file cannot be made.
QStringList copyTree(const QString& source, const QString& target);

// True when programDir lies inside buildTree.
bool insideTree(const QString& programDir, const QString& buildTree);
// True when this program runs from inside its build tree (scripts/play.sh, the
// tests): it then uses what the build laid out there, not what is installed.
bool runsFromBuildTree();

// The same search as folder(), with the places given: buildData is used when
// programDir lies inside buildTree.
QString folderFrom(const QString& programDir, const QString& buildTree, const QString& buildData);

} // namespace ShippedData
