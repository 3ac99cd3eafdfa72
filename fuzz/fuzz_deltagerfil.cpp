// Participant files, read from a file as the game reads them, the players they give,
// and saved by the participant editor.
#include "editorsave.h"
#include "fuzzinput.h"

#include "deltagerfil.h"

#include <utility>

namespace {

// The file as the game reads it: the message, or the names.
std::pair<QString, QStringList> tilSpil(const QString& sti) {
    QStringList linjer;
    const QString besked = Deltagerfil::laes(sti, linjer);
    if (!besked.isEmpty()) {
        // A refused file leaves the lines untouched.
        FUZZ_CHECK(linjer.isEmpty());
        return {besked, linjer};
    }
    for (const QString& navn : linjer)
        FUZZ_CHECK(!navn.isEmpty() && navn.back() != u' ' && navn.back() != u'\t');
    const QStringList deltagere = Deltagerfil::deltagere(linjer);
    FUZZ_CHECK(deltagere.size() <= Deltagerfil::maksDeltagere);
    FUZZ_CHECK(Deltagerfil::forMangeBesked(linjer).isEmpty() ==
               (linjer.size() == deltagere.size()));
    for (const QString& navn : deltagere)
        FUZZ_CHECK(Deltagerfil::kortNavn(navn).size() <= Deltagerfil::maksNavnLaengde);
    return {besked, linjer};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sti = fuzzFile(fuzzBytes(data, size), QStringLiteral("deltagere.txt"));
    const auto foer = tilSpil(sti);
    // Saved by the editor, the file gives the players it gave.
    editorSavesSettle(sti);
    FUZZ_CHECK(tilSpil(sti) == foer);
    return 0;
}
