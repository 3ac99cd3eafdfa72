// A help tree's structure file and data file. The first byte says where the input
// splits into the two files.
#include "fuzzinput.h"

#include "strukturmodel.h"
#include "tavlixerror.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const qsizetype split = qMin(qsizetype(data[0]) * 4, bytes.size());
    Strukturmodel model;
    model.Strukturfile = fuzzFile(bytes.first(split), QStringLiteral("struktur.txt"));
    model.Datafile = fuzzFile(bytes.sliced(split), QStringLiteral("data.txt"));
    model.DataOn = true;
    try {
        model.HentStruktur();
    } catch (const TavlixError&) {
        return 0;
    }
    // Every node hangs under the parent it names.
    for (const StrukturNode* node : model.dybdeFoerst()) {
        if (!node->parent)
            continue;
        const auto& born = node->parent->born;
        FUZZ_CHECK(std::any_of(born.begin(), born.end(),
                               [node](const auto& b) { return b.get() == node; }));
    }
    return 0;
}
