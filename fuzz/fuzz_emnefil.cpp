// Topic files of both kinds, read from a file as the game reads them for play.
#include "fuzzinput.h"

#include "emnefil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sti = fuzzFile(fuzzBytes(data, size), QStringLiteral("emne.txt"));
    for (int emneType : {0, 1}) {
        QStringList linjer;
        if (!Emnefil::laes(sti, emneType, linjer).isEmpty()) {
            // A refused file leaves the lines untouched.
            FUZZ_CHECK(linjer.isEmpty());
            continue;
        }
        // What the game accepts it can play: every word fits the board.
        FUZZ_CHECK(Emnefil::fejl(linjer, emneType, QStringLiteral("emne")).isEmpty());
        const int antal = Emnefil::antalOrd(linjer, emneType);
        FUZZ_CHECK(antal > 0);
        for (int a = 1; a <= antal; ++a)
            FUZZ_CHECK(Emnefil::ord(linjer, emneType, a).size() <= Emnefil::maksOrdLaengde);
    }
    return 0;
}
