// The saved game: a file it accepts is written back the same.
#include "fuzzinput.h"

#include "gemtspil.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList linjer = TextFile::decode(fuzzBytes(data, size));
    GemtSpil spil;
    if (!GemtSpil::fraLinjer(linjer, spil).isEmpty())
        return 0;
    GemtSpil igen;
    FUZZ_CHECK(GemtSpil::fraLinjer(spil.linjer(), igen).isEmpty());
    FUZZ_CHECK(igen.linjer() == spil.linjer());
    return 0;
}
