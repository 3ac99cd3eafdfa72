// Participant files, read from a file as the game reads them, and the players they give.
#include "fuzzinput.h"

#include "deltagerfil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sti = fuzzFile(fuzzBytes(data, size), QStringLiteral("deltagere.txt"));
    QStringList linjer;
    if (!Deltagerfil::laes(sti, linjer).isEmpty()) {
        // A refused file leaves the lines untouched.
        FUZZ_CHECK(linjer.isEmpty());
        return 0;
    }
    for (const QString& navn : linjer)
        FUZZ_CHECK(!navn.isEmpty() && navn.back() != u' ' && navn.back() != u'\t');
    const QStringList deltagere = Deltagerfil::deltagere(linjer);
    FUZZ_CHECK(deltagere.size() <= Deltagerfil::maksDeltagere);
    FUZZ_CHECK(Deltagerfil::forMangeBesked(linjer).isEmpty() ==
               (linjer.size() == deltagere.size()));
    for (const QString& navn : deltagere)
        FUZZ_CHECK(Deltagerfil::kortNavn(navn).size() <= Deltagerfil::maksNavnLaengde);
    return 0;
}
