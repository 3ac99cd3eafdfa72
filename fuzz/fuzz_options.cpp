// The options file, read as the program reads it at start.
#include "fuzzinput.h"

#include "options.h"
#include "tavlixerror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzFile(data, size);
    TavlixOptions options;
    try {
        OptionsFile::read(path, options);
    } catch (const TavlixError&) {
        return 0;
    }
    // Whatever was read can be written and read again.
    OptionsFile::write(path, options);
    TavlixOptions again;
    FUZZ_CHECK(OptionsFile::read(path, again));
    FUZZ_CHECK(again.designname == options.designname);
    FUZZ_CHECK(again.optDeltagerfil == options.optDeltagerfil);
    FUZZ_CHECK(again.antalLykke == options.antalLykke && again.styrkePos == options.styrkePos);
    return 0;
}
