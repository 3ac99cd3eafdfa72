/*
 * Tests TextFile's conversion between line lists and bytes, and the AnsiCodec it uses for the
 * single-byte encoding. decode splits raw bytes into lines and can report the encoding it
 * recognised through an optional out-parameter. encode turns lines back into bytes for a given
 * encoding. read and write do the same through files and throw TavlixError with a Danish reason on
 * failure. Most checks are round trips: decode after encode, and a second save that must match the
 * first byte for byte.
 */
#include "ansicodec.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <functional>
#include <sys/resource.h>
#endif

// Registers TextEncoding with Qt's meta-type system so it can serve as a column type in the row
// tables.
Q_DECLARE_METATYPE(TextEncoding)

class TstTextFile : public QObject {
    Q_OBJECT

    QByteArray readBytes(const QString& path) {
        QFile f(path);
        // An unreadable file compares as empty bytes, so a missing file fails the comparison
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        const QStringList ab{"a", "b"};
        // Any break style ends a line, and a break at the very end adds no empty last line.
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << ab << TextEncoding::Ansi;
        QTest::newRow("lf, no final break") << QByteArray("a\nb") << ab << TextEncoding::Ansi;
        QTest::newRow("lone cr") << QByteArray("a\rb\r") << ab << TextEncoding::Ansi;
        QTest::newRow("mixed, empty lines kept")
            << QByteArray("a\r\n\n\rb\n") << QStringList{"a", "", "", "b"} << TextEncoding::Ansi;
        // LF followed by CR is not treated as one break the way CRLF is, so an empty line appears
        // between them.
        QTest::newRow("lf cr is two breaks")
            << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << TextEncoding::Ansi;
        QTest::newRow("no trimming")
            << QByteArray(" a \t\r\n") << QStringList{" a \t"} << TextEncoding::Ansi;
        // An empty file gives no lines, while a file of one break gives one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{} << TextEncoding::Ansi;
        QTest::newRow("one break") << QByteArray("\r\n") << QStringList{""} << TextEncoding::Ansi;
        QTest::newRow("1252 letters") << QByteArray("\xE6\xF8\xE5\xE9\x80\r\n\xC6\xD8\xC5")
                                      << QStringList{u"æøåé€"_qs, u"ÆØÅ"_qs} << TextEncoding::Ansi;
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF\xC3\xA6\r\n\xE2\x82\xAC")
                                   << QStringList{u"æ"_qs, u"€"_qs} << TextEncoding::Utf8Bom;
        QTest::newRow("utf-16 le bom") << QByteArray("\xFF\xFE\xE6\x00\r\x00\n\x00\x41\x01", 10)
                                       << QStringList{u"æ"_qs, u"Ł"_qs} << TextEncoding::Utf16LE;
        QTest::newRow("utf-16 be bom") << QByteArray("\xFE\xFF\x00\xE6\x00\n\x01\x41", 8)
                                       << QStringList{u"æ"_qs, u"Ł"_qs} << TextEncoding::Utf16BE;
        // Bytes that are valid UTF-8 without a mark are read as UTF-8 and reported as Utf8Bom, so
        // a later save writes them back with a mark.
        QTest::newRow("utf-8 without bom")
            << QByteArray("BL\xC3\x85\x42\xC3\x86R\r\nS\xC3\xB8ren \xF0\x9F\x98\x80")
            << QStringList{u"BLÅBÆR"_qs, u"Søren 😀"_qs} << TextEncoding::Utf8Bom;
        // This row and the three after it hold bytes that fail UTF-8 validation in different ways.
        // In each case the whole file falls back to the 1252 reading.
        QTest::newRow("1252 that is no utf-8: a lone lead byte")
            << QByteArray("\xC3 \xA6") << QStringList{u"Ã ¦"_qs} << TextEncoding::Ansi;
        QTest::newRow("1252 that is no utf-8: cut off at the end")
            << QByteArray("a\xE2\x82") << QStringList{u"a\u00E2\u201A"_qs} << TextEncoding::Ansi;
        QTest::newRow("1252 that is no utf-8: overlong form")
            << QByteArray("\xC1\xA1") << QStringList{u"Á¡"_qs} << TextEncoding::Ansi;
        QTest::newRow("1252 that is no utf-8: surrogate")
            << QByteArray("\xED\xA0\x80") << QStringList{u"í\u00A0€"_qs} << TextEncoding::Ansi;
        // Only the first mark is consumed; a second one stays in the text as a character.
        QTest::newRow("U+FEFF after the mark is text")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "a\r\n")
            << QStringList{u"\uFEFFa"_qs} << TextEncoding::Utf8Bom;
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        // found starts at a value that most rows do not expect, so a decode that never writes it
        // fails the check.
        TextEncoding found = TextEncoding::Utf16BE;
        QCOMPARE(TextFile::decode(bytes, &found), lines);
        QCOMPARE(found, encoding);
    }

    void encode_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        // Every line, the last included, ends in CRLF, so encoding no lines gives no bytes at all.
        QTest::newRow("crlf after every line")
            << QStringList{"a", "", "b"} << TextEncoding::Ansi << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("nothing") << QStringList{} << TextEncoding::Ansi << QByteArray();
        QTest::newRow("1252 letters, no bom") << QStringList{u"æøåé€ÆØÅ"_qs} << TextEncoding::Ansi
                                              << QByteArray("\xE6\xF8\xE5\xE9\x80\xC6\xD8\xC5\r\n");
        // Asked for Ansi, encode switches to UTF-8 with a mark as soon as any character lies
        // outside 1252.
        QTest::newRow("beyond 1252 becomes utf-8 with bom")
            << QStringList{u"Łukasz"_qs, u"Zoë Ђ"_qs} << TextEncoding::Ansi
            << QByteArray("\xEF\xBB\xBF\xC5\x81ukasz\r\nZo\xC3\xAB \xD0\x82\r\n");
        QTest::newRow("utf-8 kept even when 1252 would do")
            << QStringList{u"æ"_qs} << TextEncoding::Utf8Bom
            << QByteArray("\xEF\xBB\xBF\xC3\xA6\r\n");
        // Text whose 1252 bytes would look like a byte-order mark, or would read back as valid
        // UTF-8, is written as UTF-8 with a mark. Without it, decode would misread the saved file.
        QTest::newRow("1252 bytes of a utf-16 mark get a utf-8 mark")
            << QStringList{u"ÿþAnna"_qs, "Bo"} << TextEncoding::Ansi
            << QByteArray("\xEF\xBB\xBF\xC3\xBF\xC3\xBE"
                          "Anna\r\nBo\r\n");
        QTest::newRow("1252 bytes of a utf-8 mark get a utf-8 mark")
            << QStringList{u"ï»¿Anna"_qs} << TextEncoding::Ansi
            << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF"
                          "Anna\r\n");
        QTest::newRow("1252 text that reads as utf-8 gets a mark")
            << QStringList{u"Ã¦"_qs} << TextEncoding::Ansi
            << QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA6\r\n");
        QTest::newRow("a leading U+FEFF is kept")
            << QStringList{u"\uFEFFAnna"_qs} << TextEncoding::Utf8Bom
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "Anna\r\n");
        // The UTF-16 encodings write their own mark and emit CRLF as two-byte units in their byte
        // order.
        QTest::newRow("utf-16 le") << QStringList{u"æ"_qs} << TextEncoding::Utf16LE
                                   << QByteArray("\xFF\xFE\xE6\x00\r\x00\n\x00", 8);
        QTest::newRow("utf-16 be") << QStringList{u"æ"_qs} << TextEncoding::Utf16BE
                                   << QByteArray("\xFE\xFF\x00\xE6\x00\r\x00\n", 8);
    }
    void encode() {
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextFile::encode(lines, encoding), bytes);
        // decode without the out-parameter must give the lines back, so every row is also a round
        // trip.
        QCOMPARE(TextFile::decode(bytes), lines);
    }

    // What an encoding cannot hold reads as U+FFFD, the same way every time, so a file
    // saved in its own encoding or in the plain one settles after one save.
    void malformedSettles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("utf-16 le lone low surrogate")
            << QByteArray("\xFF\xFE\xFA\xDC", 4) << QStringList{u"\uFFFD"_qs};
        QTest::newRow("utf-16 le lone high surrogate before a letter")
            << QByteArray("\xFF\xFE\x3D\xD8\x41\x00", 6) << QStringList{u"\uFFFDA"_qs};
        QTest::newRow("utf-16 le high surrogate at the end")
            << QByteArray("\xFF\xFE\x41\x00\x3D\xD8", 6) << QStringList{u"A\uFFFD"_qs};
        QTest::newRow("utf-16 le pair kept")
            << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QStringList{u"😀"_qs};
        QTest::newRow("utf-16 be lone low surrogate")
            << QByteArray("\xFE\xFF\xDC\xFA\x00\x0A\x00\x42", 8) << QStringList{u"\uFFFD"_qs, "B"};
        QTest::newRow("utf-16 be two high surrogates")
            << QByteArray("\xFE\xFF\xD8\x3D\xD8\x3D", 6) << QStringList{u"\uFFFD\uFFFD"_qs};
        // A trailing odd byte in UTF-16 cannot form a unit and becomes one replacement character.
        QTest::newRow("utf-16 le cut off after an odd byte")
            << QByteArray("\xFF\xFE\x41\x00\x42", 5) << QStringList{u"A\uFFFD"_qs};
        QTest::newRow("utf-16 le mark and one byte")
            << QByteArray("\xFF\xFE\x0A", 3) << QStringList{u"\uFFFD"_qs};
        QTest::newRow("utf-8 bom, invalid byte") << QByteArray("\xEF\xBB\xBF"
                                                               "a\xFF"
                                                               "b")
                                                 << QStringList{u"a\uFFFDb"_qs};
        QTest::newRow("utf-8 bom, cut off at the end") << QByteArray("\xEF\xBB\xBF"
                                                                     "a\xE2\x82")
                                                       << QStringList{u"a\uFFFD\uFFFD"_qs};
        QTest::newRow("utf-8 bom, encoded surrogate")
            << QByteArray("\xEF\xBB\xBF\xED\xA0\x80") << QStringList{u"\uFFFD\uFFFD\uFFFD"_qs};
    }
    void malformedSettles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TextEncoding encoding = TextEncoding::Ansi;
        QCOMPARE(TextFile::decode(bytes, &encoding), lines);
        // The text is saved both in the encoding found and as Ansi. Each save must decode to the
        // same lines, so replacement characters do not multiply across saves.
        for (const TextEncoding writeAs : {encoding, TextEncoding::Ansi}) {
            const QByteArray saved = TextFile::encode(lines, writeAs);
            TextEncoding again = TextEncoding::Ansi;
            QCOMPARE(TextFile::decode(saved, &again), lines);
            // Re-encoding with the encoding found on rereading must reproduce the saved bytes
            // exactly, so a second save changes nothing.
            QCOMPARE(TextFile::encode(TextFile::decode(saved), again), saved);
        }
    }

    // Every byte decodes to one character and encodes back to itself.
    void everyAnsiByteRoundTrips() {
        QByteArray all;
        // All 256 byte values in order, so index b of the decoded text is the character for byte
        // b.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = AnsiCodec::decode(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(AnsiCodec::canEncode(text));
        QCOMPARE(AnsiCodec::encode(text), all);
        // Bytes 0x80 and 0x9F lie where 1252 differs from ISO 8859-1. They must map to the code
        // points given, not to C1 control codes.
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        // A letter outside 1252 cannot be encoded; this is what makes encode fall back to UTF-8.
        QVERIFY(!AnsiCodec::canEncode(u"Ł"_qs));
    }

    void writeThenRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.txt");
        const QStringList lines{u"Blåbærgrød"_qs, "", u"café €5"_qs};
        // Every character here fits 1252, so write chooses Ansi, giving one byte per letter and
        // CRLF breaks.
        TextFile::write(path, lines);
        QCOMPARE(readBytes(path), QByteArray("Bl\xE5"
                                             "b\xE6rgr\xF8"
                                             "d\r\n\r\ncaf\xE9 \x80"
                                             "5\r\n"));
        // enc starts at a different value, so the check below proves that read set it.
        TextEncoding enc = TextEncoding::Utf8Bom;
        QCOMPARE(TextFile::read(path, &enc), lines);
        QCOMPARE(enc, TextEncoding::Ansi);
    }

    // Each failure names the file and gives the reason in Danish.
    void failures_data() {
        // skrivGrund is the expected write reason, and an empty value means no write is tried;
        // laesGrund is the expected read reason.
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("skrivGrund");
        QTest::addColumn<QString>("laesGrund");
        QTest::newRow("missing folder") << "nomappe/fil.txt"
                                        << "mappen"
                                        << "mappen";
        QTest::newRow("target is a folder") << "mappe"
                                            << "der er en mappe med det navn"
                                            << "der er en mappe med det navn";
        // Writing to a missing file in an existing folder simply creates it, so only reading is
        // checked for this row.
        QTest::newRow("missing file") << QString() << QString() << "filen findes ikke";
    }
    void failures() {
        QFETCH(QString, sub);
        QFETCH(QString, skrivGrund);
        QFETCH(QString, laesGrund);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("mappe"));
        // An empty sub names a file that is never created.
        const QString path = dir.filePath(sub.isEmpty() ? "mangler.txt" : sub);
        // Returns the message of a TavlixError thrown by f, or an empty string when nothing is
        // thrown, so a missing throw fails the startsWith checks.
        const auto fejl = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const TavlixError& e) {
                return e.message();
            }
            return QString();
        };
        if (!skrivGrund.isEmpty()) {
            const QString s = fejl([&] { TextFile::write(path, {"x"}); });
            // The message quotes the path with native separators and then gives the reason after a
            // fixed Danish prefix.
            QVERIFY2(s.startsWith("Filen \"" + QDir::toNativeSeparators(path) +
                                  "\" kan ikke skrives: " + skrivGrund),
                     qPrintable(s));
        }
        const QString l = fejl([&] { TextFile::read(path); });
        QVERIFY2(l.startsWith("Filen \"" + QDir::toNativeSeparators(path) +
                              "\" kan ikke læses: " + laesGrund),
                 qPrintable(l));
        // Failed writes and reads must leave nothing behind; only the folder made above remains.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"mappe"});
    }

    // A write that runs out of room fails loudly and leaves the previous file whole.
    void failedWriteKeepsOldFile_data() {
        QTest::addColumn<int>("lineCount");
        // Each line is 23 characters plus CRLF, 25 bytes. 2000 lines make 50000 bytes and 60 lines
        // make 1500 bytes, both past the 1024-byte limit set below, the smaller one by little.
        QTest::newRow("written at once") << 2000;
        QTest::newRow("buffered") << 60;
    }
    void failedWriteKeepsOldFile() {
#ifdef Q_OS_UNIX
        QFETCH(int, lineCount);
        QTemporaryDir dir;
        const QString path = dir.filePath("Options.txt");
        TextFile::write(path, {"gammel"});
        const QStringList big(lineCount, QStringLiteral("en lang linje med tekst"));

        // RLIMIT_FSIZE caps how large this process may make a file. The current limit is saved so
        // it can be restored.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit tiny = old;
        tiny.rlim_cur = 1024;
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignoring the
        // signal makes the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        bool threw = false;
        try {
            TextFile::write(path, big);
        } catch (const TavlixError& e) {
            // The reason is the system's, never a bare "Unknown error".
            threw = e.message().contains(path) && !e.message().contains("Unknown");
        }
        // Limit and handler are restored before any check, so a failed check cannot leave them in
        // force for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(threw);
        // The old content is intact and no temporary file is left beside it.
        QCOMPARE(readBytes(path), QByteArray("gammel\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Options.txt"});
#else
        QSKIP("Needs a file size limit");
#endif
    }
};

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
