#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes without a copy.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file holding the fuzzer's bytes, for readers that take a path. One per process,
// overwritten on every run and removed at exit.
inline QString fuzzFile(const uint8_t* data, size_t size) {
    struct TempPath {
        // In memory where there is such a folder: every save syncs its file to disk.
        QString path =
            QDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                           : QDir::tempPath())
                .filePath(
                    QStringLiteral("tavlix-fuzz-%1.txt").arg(QCoreApplication::applicationPid()));
        ~TempPath() { QFile::remove(path); }
    };
    static const TempPath temp;
    const QString& path = temp.path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// A broken property is a finding like a crash.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            std::abort();                                                                          \
    } while (0)
