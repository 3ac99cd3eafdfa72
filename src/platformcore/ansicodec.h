#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 on every platform, so files travel between machines.
namespace AnsiCodec {
QString decode(const QByteArray& bytes);
// True when every character of text has a Windows-1252 byte.
bool canEncode(const QString& text);
// Only for text canEncode accepts; anything else becomes '?'.
QByteArray encode(const QString& text);
} // namespace AnsiCodec
