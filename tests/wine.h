#pragma once

#include <QLibrary>

// Wine lacks a few parts of Windows a test may reach, such as the recycle bin's file
// operation; such a test skips there with the reason.
inline bool underWine() {
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}
