#pragma once

#include <QStringList>

// Contents of a file saved by savewriter: large enough that a write takes a while,
// and every line tells which save it belongs to.
namespace SaveContents {
inline QStringList lines(char tag) {
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines.append(QStringLiteral("%1 linje %2 af en gemt fil med æøå").arg(QChar(tag)).arg(i));
    return lines;
}
} // namespace SaveContents
