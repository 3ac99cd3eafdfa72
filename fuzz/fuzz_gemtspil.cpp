// The saved game, read from a file as the game reads it: a game it accepts is saved
// as it was read, and the file settles after one save.
#include "fuzzinput.h"

#include "gemtspil.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sti = fuzzFile(fuzzBytes(data, size), QStringLiteral("gemt.txt"));
    GemtSpil spil;
    if (!GemtSpil::fraLinjer(TextFile::read(sti), spil).isEmpty())
        return 0;
    TextFile::write(sti, spil.linjer());
    const QByteArray foerste = readAll(sti);
    GemtSpil igen;
    FUZZ_CHECK(GemtSpil::fraLinjer(TextFile::read(sti), igen).isEmpty());
    FUZZ_CHECK(igen.linjer() == spil.linjer());
    TextFile::write(sti, igen.linjer());
    FUZZ_CHECK(readAll(sti) == foerste);
    return 0;
}
