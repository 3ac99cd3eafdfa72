#pragma once

#include "fuzzinput.h"

#include "entrylist.h"

#include <QFileInfo>

// The file at path as an editor loads it and saves it under its own name: the lines
// saved read back as they were, and a second save writes the same bytes.
inline void editorSavesSettle(const QString& path) {
    const QFileInfo info(path);
    EntryList first;
    first.load(path);
    FUZZ_CHECK(first.save(info.absolutePath(), info.completeBaseName()).isEmpty());
    const QByteArray written = readAll(path);
    EntryList again;
    again.load(path);
    FUZZ_CHECK(again.lines() == first.lines());
    FUZZ_CHECK(again.save(info.absolutePath(), info.completeBaseName()).isEmpty());
    FUZZ_CHECK(readAll(path) == written);
}
