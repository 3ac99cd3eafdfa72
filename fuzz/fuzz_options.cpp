// The options file, read as the program reads it at start.
#include "fuzzinput.h"

#include "options.h"
#include "tavlixerror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzFile(fuzzBytes(data, size));
    TavlixOptions options;
    try {
        OptionsFile::read(path, options);
    } catch (const TavlixError&) {
        return 0;
    }
    // What was read is written, and reading that back and writing it again gives the
    // same file: the options settle after one save.
    OptionsFile::write(path, options);
    const QByteArray first = readAll(path);
    TavlixOptions again;
    FUZZ_CHECK(OptionsFile::read(path, again));
    OptionsFile::write(path, again);
    FUZZ_CHECK(readAll(path) == first);
    return 0;
}
