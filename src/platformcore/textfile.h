#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a text file is stored on disk. Ansi is Windows-1252 without a byte-order mark.
enum class TextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

// Line-based text files: options, topic, participant and saved-game files.
namespace TextFile {

// Reading honours a UTF-8 or UTF-16 byte-order mark, otherwise Windows-1252.
// CR LF, CR or LF ends a line; a break at the very end makes no empty last line.
QStringList decode(const QByteArray& bytes, TextEncoding* encoding = nullptr);

// Every line, the last included, ends with CR LF. Ansi text that Windows-1252
// cannot hold is written as UTF-8 with a mark instead, so nothing typed is lost.
QByteArray encode(const QStringList& lines, TextEncoding encoding = TextEncoding::Ansi);

// Throws TavlixError when the file cannot be read.
QStringList read(const QString& path, TextEncoding* encoding = nullptr);

// Atomic: a failed write leaves the previous file whole and throws TavlixError.
void write(const QString& path, const QStringList& lines,
           TextEncoding encoding = TextEncoding::Ansi);

} // namespace TextFile
