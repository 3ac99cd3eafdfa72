// Topic files of both kinds: the check before play and every word of the topic.
#include "fuzzinput.h"

#include "emnefil.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList linjer = TextFile::decode(fuzzBytes(data, size));
    for (int emneType : {0, 1}) {
        const bool spilbar = Emnefil::fejl(linjer, emneType, QStringLiteral("emne")).isEmpty();
        const int antal = Emnefil::antalOrd(linjer, emneType);
        FUZZ_CHECK(antal >= 0);
        FUZZ_CHECK(!spilbar || antal > 0);
        for (int a = 1; a <= antal; ++a) {
            const QString ord = Emnefil::ord(linjer, emneType, a);
            FUZZ_CHECK(!spilbar || ord.size() <= Emnefil::maksOrdLaengde);
        }
    }
    return 0;
}
