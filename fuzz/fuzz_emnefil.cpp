// Topic files of both kinds, read from a file as the game reads them for play, and
// saved by the topic editor.
#include "editorsave.h"
#include "fuzzinput.h"

#include "emnefil.h"

#include <utility>

namespace {

// The file as the game reads it for play: the message, or the lines.
std::pair<QString, QStringList> tilSpil(const QString& sti, int emneType) {
    QStringList linjer;
    const QString besked = Emnefil::laes(sti, emneType, linjer);
    if (!besked.isEmpty()) {
        // A refused file leaves the lines untouched.
        FUZZ_CHECK(linjer.isEmpty());
        return {besked, linjer};
    }
    // What the game accepts it can play: every word fits the board.
    FUZZ_CHECK(Emnefil::fejl(linjer, emneType, QStringLiteral("emne")).isEmpty());
    const int antal = Emnefil::antalOrd(linjer, emneType);
    FUZZ_CHECK(antal > 0);
    for (int a = 1; a <= antal; ++a)
        FUZZ_CHECK(Emnefil::ord(linjer, emneType, a).size() <= Emnefil::maksOrdLaengde);
    return {besked, linjer};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sti = fuzzFile(fuzzBytes(data, size), QStringLiteral("emne.txt"));
    const std::pair<QString, QStringList> foer[] = {tilSpil(sti, 0), tilSpil(sti, 1)};
    // Saved by the editor, the file plays as it did.
    editorSavesSettle(sti);
    for (int emneType : {0, 1})
        FUZZ_CHECK(tilSpil(sti, emneType) == foer[emneType]);
    return 0;
}
