// Participant files: the players a file gives and their short names.
#include "fuzzinput.h"

#include "deltagerfil.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList linjer = TextFile::decode(fuzzBytes(data, size));
    const QStringList deltagere = Deltagerfil::deltagere(linjer);
    FUZZ_CHECK(deltagere.size() <= Deltagerfil::maksDeltagere);
    Deltagerfil::forMangeBesked(linjer);
    for (const QString& navn : deltagere)
        FUZZ_CHECK(Deltagerfil::kortNavn(navn).size() <= Deltagerfil::maksNavnLaengde);
    return 0;
}
