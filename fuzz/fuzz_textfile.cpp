// The text decoder: byte-order marks, UTF-16, UTF-8 and Windows-1252, line ends.
#include "fuzzinput.h"

#include "ansicodec.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    TextEncoding encoding = TextEncoding::Ansi;
    const QStringList lines = TextFile::decode(bytes, &encoding);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    // What was read is written back in its encoding and reads the same: saving a list
    // loses nothing.
    TextEncoding again = TextEncoding::Ansi;
    FUZZ_CHECK(TextFile::decode(TextFile::encode(lines, encoding), &again) == lines);
    // So does it in the plain encoding, as the game saves its own files: nothing read is
    // half a character that no encoding can write.
    FUZZ_CHECK(TextFile::decode(TextFile::encode(lines, TextEncoding::Ansi)) == lines);

    const QString latin = AnsiCodec::decode(bytes);
    FUZZ_CHECK(latin.size() == bytes.size());
    FUZZ_CHECK(AnsiCodec::canEncode(latin));
    return 0;
}
