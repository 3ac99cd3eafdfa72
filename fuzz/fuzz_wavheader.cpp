// The WAV check that stands between a file in the sound folder and Qt Multimedia:
// what it passes lies whole inside the file.
#include "fuzzinput.h"

#include "wavheader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    // As the player reads it: the first bytes, and the whole file's length.
    for (const qsizetype head : {qsizetype(44), qsizetype(4096), bytes.size()}) {
        const auto wav =
            readWavHeader(QByteArrayView(bytes).first(qMin(head, bytes.size())), bytes.size());
        if (!wav)
            continue;
        FUZZ_CHECK(wav->dataOffset >= 12 && wav->dataSize > 0);
        FUZZ_CHECK(wav->dataOffset + wav->dataSize <= bytes.size());
        FUZZ_CHECK(wav->bitsPerSample == 8 || wav->bitsPerSample == 16 || wav->bitsPerSample == 32);
        FUZZ_CHECK(wav->dataSize % (wav->channels * wav->bitsPerSample / 8) == 0);
    }
    return 0;
}
