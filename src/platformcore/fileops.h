#pragma once

#include <QString>
#include <QStringList>

class QFileDevice;

// File and folder operations of the data folder tree. Failures throw TavlixError
// with a Danish text for the user.
namespace FileOps {

// Creates the folder and its missing parents; throws when that fails.
void createFolder(const QString& path);

// True when path names an existing file (not a folder).
bool fileExists(const QString& path);

// Names (with extension) of the files in folder whose names end in extension
// (".txt", ".wav"; case ignored), files only, sorted by name in Danish order.
QStringList listFiles(const QString& folder, const QString& extension);

// Moves a file and never overwrites: throws, changing nothing, when the source is
// missing, the target exists, the target folder is missing or a name is malformed.
void moveFile(const QString& source, const QString& target);

// Moves a file to the desktop's trash; throws when that fails.
void moveToTrash(const QString& path);

// The reason, in Danish, why opening, reading or writing file at path failed:
// missing file or folder, no permission, a folder in the file's place, full disk;
// otherwise the platform's own text.
QString reason(const QFileDevice& file, const QString& path, bool writing);

// Empty when name is a plain file name that stays inside its folder (no path
// separator, no "..", no control character, nothing the platform cannot hold);
// otherwise a Danish text that says why it is refused.
QString plainNameError(const QString& name);

// Throws TavlixError with plainNameError's text when name is not a plain name.
void requirePlainName(const QString& name);

} // namespace FileOps
