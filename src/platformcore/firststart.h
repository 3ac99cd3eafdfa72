#pragma once

#include <QString>
#include <QStringList>

struct DataFolders;

// The first start: a data root that did not exist is filled with the starting
// content the program ships (topics, participants, sounds and options), so a
// new user can play at once.
namespace FirstStart {

// The subfolder of the shipped data that holds the starting content.
inline constexpr char16_t templateName[] = u"Tavlixmappe";

// True for a root that does not exist yet, and for one whose filling was cut short
// (the program ended in the middle of it): that filling is done again.
bool nyRod(const DataFolders& folders);
// Makes the root, marked as being filled until fill() has run to its end.
void begynd(const DataFolders& folders);

// Copies templateDir into the root without overwriting anything, then makes the
// remembered participant file, a bare name in the shipped options, a full path in
// the root's participant folder; then the root is no longer marked as being filled.
// Returns the copied files relative to the root. Throws TavlixError.
QStringList fill(const DataFolders& folders, const QString& templateDir);

// fill() from the shipped starting content; nothing when the program ships none.
// Throws TavlixError; the caller shows it, and the game starts with what was copied.
void fillShipped(const DataFolders& folders);

} // namespace FirstStart
